// Tab headers painted over the tab background picture, with embossed captions and a focus frame
// on the current tab while the bar has the focus, and a tab widget that uses them.
#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace brixo {

class Dib;

class SkinnedTab : public QTabBar {
    Q_OBJECT

public:
    // `background` belongs to the caller and must outlive the tabs; none paints no picture.
    explicit SkinnedTab(const Dib* background = nullptr, QWidget* parent = nullptr);

    void SetBackground(const Dib* background);
    const Dib* Background() const { return background_; }

    // Where tab `index` draws its picture and caption: inside the tab's raised edge. A tab that
    // is not the current one sits 2 pixels lower, and its rectangle reaches 2 pixels further
    // down.
    QRect ItemRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FrameRect(int index) const;

    const Dib* background_ = nullptr;
};

// A tab widget whose headers are a SkinnedTab.
class SkinnedTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit SkinnedTabWidget(const Dib* tabBackground = nullptr, QWidget* parent = nullptr);

    SkinnedTab* Tabs() const { return tabs_; }

private:
    SkinnedTab* tabs_;
};

} // namespace brixo
