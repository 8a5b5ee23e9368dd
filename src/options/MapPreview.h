// The preview of the landscape page: the map that the generator makes from the round's current
// landscape values, or the round's static map, scaled into the control with an optional frame
// for the size of the screen the game runs in. The random spreads of the values are drawn from
// one draw that stays until the user asks for a new one, so that a value moved changes only
// what it shapes.
#pragma once

#include "Material.h"
#include "OptionServices.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

namespace brixo {

class MapPreview : public QWidget {
    Q_OBJECT

public:
    // The preview reads no file when it is made: it is grey until LoadMaterials.
    explicit MapPreview(OptionServices& services, QWidget* parent = nullptr);

    // Takes the texture colours from the game's material group, the first time only; without
    // materials it says so (message 57428) over the page and the preview stays grey. The page
    // calls it when it fills its controls, before Prepare.
    void LoadMaterials();
    // Makes the pixel buffer as large as the round's largest map (MapWidth.Max rounded up to a
    // multiple of 4 by MapHeight.Max, each at most 4096: larger maxima come only from damaged
    // records, and a map drawn beyond the buffer is not shown; the preview says so instead) and
    // takes the sky colour from the round's SkyFade.
    void Prepare();
    // Shows `map` (the round's static map) instead of a generated one; a null image goes back to
    // generating.
    void SetStaticMap(const QImage& map);
    // The round has a static map that cannot be shown: the preview says `problem` instead.
    void ShowUnshownStaticMap(const QString& problem);
    bool IsStatic() const { return static_; }
    // Why no map is shown (the round's static map cannot be shown, the generated map is too
    // large for the buffer); empty while a map is shown.
    const QString& Problem() const { return problem_; }

    // Whether the screen frame is drawn (default on) and the generator draws the ore layers
    // (default off).
    void SetShowFrame(bool show);
    void SetShowOres(bool show);
    bool ShowsFrame() const { return showFrame_; }
    bool ShowsOres() const { return showOres_; }
    // The players the preview assumes when the width grows with them (clamped to 1..4).
    void SetPlayers(int players);
    int Players() const { return players_; }

    // Generates the map anew from the current draw (a static map only takes the zoom) and
    // repaints. The same values give the same map.
    void Refresh();
    // Makes a new draw of the random spreads and refreshes.
    void NewDraw();

    // The size of the map shown, in map pixels, and the zoom drawn for the frame.
    QSize MapSize() const { return {mapWidth_, mapHeight_}; }
    int Zoom() const { return zoom_; }
    // Where the map is drawn at the control's current size, and the screen frame in it (empty
    // when none is drawn).
    QSize DrawnSize() const;
    QSize FrameSize() const;
    // What the preview shows, in words: "Dynamische Karte, 640 x 300". The tooltip says it too,
    // after any other text of the tooltip, and so does the description that assistive
    // technology reads.
    QString Description() const;
    // The size of the map in pixels, "640 x 300 Pixel"; empty when it is not known.
    QString SizeText() const;
    const QList<QRgb>& Colours() const { return colours_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The preview shows another map, or the same map of another size.
    void Redrawn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The map's colours from the textures and `materials`; colour 0 (the sky) is set by Prepare.
    void TakeColours(const MaterialList& materials);
    void Generate(const RandomSource& draw);
    // Repaints and tells what the preview shows now.
    void Present();

    const OptionServices& services_;
    RandomSource random_; // where new draws come from
    uint32_t seed_;       // the draw: each refresh starts a generator with it
    TextureMap textures_;
    bool materialsLoaded_ = false;
    QList<QRgb> colours_;
    std::vector<uint8_t> pixels_;
    int pitch_ = 0;
    QImage map_; // over pixels_, or the static map
    bool static_ = false;
    QString problem_; // why the round's static map is not shown
    bool showFrame_ = true;
    bool showOres_ = false;
    int players_ = 1;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    int zoom_ = 0;
};

} // namespace brixo
