// The landscape preview: generating the map into its own buffer from a lasting draw, drawing it
// scaled with the screen frame, and describing it in its tooltip and to assistive technology as a
// picture.
#include "MapPreview.h"

#include "ConfigKeys.h"
#include "ControlHints.h"
#include "LandscapeMap.h"
#include "MapBitmap.h"
#include "PageControls.h"
#include "Q7Group.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr std::string_view kMaterialGroup = "Material.q7g";
constexpr std::string_view kTextureMapEntry = "TexMap.txt";
// Larger maxima come only from damaged records; the buffer never grows beyond this per side.
constexpr int kMaxBufferSide = 4096;
// The tooltip line that says what the preview shows.
constexpr const char* kDescriptionKey = "description";
// The screen sizes of the settings value Graphics/Resolution 0..3.
constexpr std::array<QSize, 4> kScreenSizes{{{320, 200}, {640, 480}, {800, 600}, {1024, 768}}};

QRgb ToRgb(const PaletteColour& colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

int Component(int32_t value) {
    return std::clamp(value, 0, 255);
}

// A new draw: a seed of 30 bits from two numbers of the source.
uint32_t NewSeed(const RandomSource& random) {
    return static_cast<uint32_t>(random()) << 15 ^ static_cast<uint32_t>(random());
}

// The screen frame in black and white dashes, so that it shows on light and dark maps alike.
void DrawScreenFrame(QPainter& painter, const QRect& frame) {
    const QRect outline = frame.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outline);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({4, 4});
    painter.setPen(dashes);
    painter.drawRect(outline);
}

// The preview is a picture to assistive technology; its description is its tooltip, which
// tells what it shows.
QAccessibleInterface* AccessiblePreviewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("brixo::MapPreview") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

MapPreview::MapPreview(OptionServices& services, QWidget* parent)
    : QWidget(parent), services_(services), random_(services.random), seed_(NewSeed(random_)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessiblePreviewFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(Str("X.MapPreview"));
    TakeColours({});
}

void MapPreview::LoadMaterials() {
    if (materialsLoaded_)
        return;
    materialsLoaded_ = true;
    Q7Group group;
    MaterialList materials;
    if (group.Open((services_.gamePath + QString::fromLatin1(kMaterialGroup)).toStdString())) {
        textures_.Load(group, kTextureMapEntry);
        materials.Load(group);
    }
    if (materials.Count() == 0)
        services_.questions.ShowMessage(parentWidget(), Str(57428), MessageIcon::Exclamation);
    TakeColours(materials);
}

void MapPreview::TakeColours(const MaterialList& materials) {
    colours_.clear();
    for (const PaletteColour& colour : BuildMapPalette(textures_, materials))
        colours_.append(ToRgb(colour));
}

void MapPreview::Prepare() {
    const Q7Scenario& scenario = services_.scenario;
    const std::array<int32_t, 6>& fade = scenario.SkyFade;
    const bool ownSky = int64_t{fade[3]} + fade[4] + fade[5] != 0;
    colours_[0] = ownSky ? qRgb(Component(fade[3]), Component(fade[4]), Component(fade[5]))
                         : ToRgb(kSkyColour);
    if (!static_)
        map_ = QImage(); // it shows the old buffer
    const int width = std::clamp(scenario.MapWidth.Max, 0, kMaxBufferSide);
    pitch_ = (width + 3) / 4 * 4;
    const int rows = std::clamp(scenario.MapHeight.Max, 0, kMaxBufferSide);
    pixels_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(rows), 0);
}

void MapPreview::SetStaticMap(const QImage& map) {
    static_ = !map.isNull();
    problem_.clear();
    map_ = map;
    mapWidth_ = map.width();
    mapHeight_ = map.height();
}

void MapPreview::ShowUnshownStaticMap(const QString& problem) {
    SetStaticMap({});
    static_ = true;
    problem_ = problem;
    mapWidth_ = 0;
    mapHeight_ = 0;
    Present();
}

void MapPreview::SetShowFrame(bool show) {
    showFrame_ = show;
}

void MapPreview::SetShowOres(bool show) {
    showOres_ = show;
}

void MapPreview::SetPlayers(int players) {
    players_ = std::clamp(players, 1, Q7Scenario::kPlayers);
}

void MapPreview::Refresh() {
    // Every refresh draws the same numbers in the same order: the zoom first, then what the
    // generator asks for.
    const RandomSource draw = SeededRandom(seed_);
    zoom_ = services_.scenario.MapZoom.Draw(draw());
    if (!static_)
        Generate(draw);
    Present();
}

void MapPreview::Present() {
    update();
    SetHintLine(this, kDescriptionKey, Description());
    emit Redrawn();
}

void MapPreview::NewDraw() {
    seed_ = NewSeed(random_);
    Refresh();
}

void MapPreview::Generate(const RandomSource& draw) {
    // The generator draws the map's size itself; the image always takes the size it drew, so
    // picture and frame match the pixels even when the width or height has a spread.
    LandscapeMap map;
    const Q7Scenario& scenario = services_.scenario;
    const int players = scenario.MapPlayerExtend ? players_ : 1;
    const bool fits = map.Create(pixels_, pitch_, scenario, textures_, showOres_, players, draw);
    mapWidth_ = map.Width();
    mapHeight_ = map.Height();
    if (!fits) {
        map_ = QImage();
        problem_ = FormatText(Str("X.MapTooLarge"), {u"%1 x %2"_s.arg(mapWidth_).arg(mapHeight_),
                                                     QString::number(kMaxBufferSide)});
        return;
    }
    problem_.clear();
    map_ = QImage(pixels_.data(), mapWidth_, mapHeight_, pitch_, QImage::Format_Indexed8);
    map_.setColorTable(colours_);
}

QSize MapPreview::DrawnSize() const {
    if (map_.isNull() || width() <= 0 || height() <= 0)
        return {0, 0};
    // As large as the control allows with the map's proportions kept, at the top left.
    const int64_t w = map_.width(), h = map_.height();
    if (w * height() <= h * width())
        return {static_cast<int>(height() * w / h), height()};
    return {width(), static_cast<int>(width() * h / w)};
}

QSize MapPreview::FrameSize() const {
    const QSize drawn = DrawnSize();
    if (!showFrame_ || mapWidth_ <= 0 || mapHeight_ <= 0 || zoom_ <= 0 || drawn.isEmpty())
        return {0, 0};
    const int resolution =
        std::clamp(config::ReadInt(services_.config, config::graphics::kResolution), 0,
                   static_cast<int>(kScreenSizes.size()) - 1);
    const QSize screen = kScreenSizes[static_cast<size_t>(resolution)];
    const int64_t frameWidth =
        int64_t{screen.width()} * drawn.width() / (int64_t{mapWidth_} * zoom_);
    const int64_t frameHeight =
        int64_t{screen.height()} * drawn.height() / (int64_t{mapHeight_} * zoom_);
    return {static_cast<int>(std::min<int64_t>(frameWidth, drawn.width())),
            static_cast<int>(std::min<int64_t>(frameHeight, drawn.height()))};
}

QString MapPreview::Description() const {
    const QString kind = NameOfLabel(Str(static_ ? 57402 : 57401));
    if (!problem_.isEmpty())
        return kind + u": "_s + problem_;
    return u"%1, %2 x %3"_s.arg(kind).arg(mapWidth_).arg(mapHeight_);
}

QString MapPreview::SizeText() const {
    if (mapWidth_ <= 0 && mapHeight_ <= 0)
        return {};
    return FormatText(Str("X.MapPixels"),
                      {QString::number(mapWidth_), QString::number(mapHeight_)});
}

QSize MapPreview::sizeHint() const {
    return {320, 160};
}

QSize MapPreview::minimumSizeHint() const {
    return {160, 80};
}

void MapPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The page's background shows beside the map; a thin neutral line marks the preview's area.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!problem_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                         problem_);
        return;
    }
    const QSize drawn = DrawnSize();
    if (drawn.isEmpty())
        return;
    painter.drawImage(QRect(QPoint(0, 0), drawn), map_);
    const QSize frame = FrameSize();
    if (!frame.isEmpty())
        DrawScreenFrame(painter, QRect(QPoint(0, 0), frame));
}

} // namespace brixo
