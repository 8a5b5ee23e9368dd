// The value bar of the round options: a thumb for a field's standard value and, from the advanced
// user mode on, a band around it for the field's random spread. Mouse and arrow keys move them.
// Every change of value or spread is announced (ValueChanged, SpreadChanged), whoever made it;
// what the user does is announced once more, as one Edited per press, move or key. The bar can
// show its value as a number beside its track.
#pragma once

#include "ValueBarModel.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace brixo {

class ValueBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(int spread READ Spread WRITE SetSpread NOTIFY SpreadChanged)

public:
    // The track is 10 px tall and as wide as its layout makes it (less the number's room).
    static constexpr int kHeight = 10;

    explicit ValueBar(QWidget* parent = nullptr);

    // Range, value and spread as the model keeps them (see ValueBarModel): a value that is set
    // comes back exactly until the user moves the bar.
    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    void SetSpread(int spread);
    int Value() const { return model_.Value(); }
    int Spread() const { return model_.Spread(); }
    int Minimum() const { return model_.Minimum(); }
    int Maximum() const { return model_.Maximum(); }
    // Range, value and spread from a record's field; Store writes back value and spread.
    void Load(const ScenarioValue& source);
    void Store(ScenarioValue& target) const;
    // Sets the value (clamped into the range) as the user would, keeping the spread, and
    // announces it with Edited: how assistive technology moves the thumb.
    void SetValueAsUser(int value);
    // The value as assistive technology reads it, and as spoken: "40", or "40 ± 10" while the
    // band is shown.
    int AccessibleValue() const { return Value(); }
    QString AccessibleValueText() const;

    // The thumb's colour, and its colour while the bar has the keyboard focus (default: the
    // button face and the highlight colour).
    void SetColours(const QColor& normal, const QColor& focused);
    // Without spread (default with) the band is never drawn nor changed.
    void SetSpreadEnabled(bool enabled);
    bool SpreadEnabled() const { return spreadEnabled_; }
    // The band is shown and editable from user mode 1 on.
    void SetUserMode(int userMode);
    int UserMode() const { return userMode_; }
    // Whether the band is drawn and the spread editable: from user mode 1 on, with spread.
    bool BandShown() const;

    // Shows the value as the text that assistive technology reads, following every change: at
    // the bar's right, or below the track when the bar is held so narrow (by its maximum width)
    // that no usable track would be left beside the number. The number never takes the focus
    // nor the mouse.
    void ShowNumber();
    const QLabel* Number() const { return number_; }
    // Where the track is drawn and the mouse moves the thumb: the whole bar without a number.
    QRect TrackRect() const;

    const ValueBarModel& Model() const { return model_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The value or the spread changed, by the user or from code (a range, a record loaded).
    void ValueChanged(int value);
    void SpreadChanged(int spread);
    // The user moved the thumb or changed the band (mouse, key or assistive technology): one
    // edit, after the value and the spread have announced their changes.
    void Edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The band's state follows the user mode, the spread flag and whether the bar is enabled:
    // whether the model lets the spread change, the number's text and the tooltip that explains
    // the band.
    void UpdateBand();
    // A hidden bar hears of a new size only when it is shown: the model takes the track's width
    // before the bar draws or reacts.
    void SyncWidth();
    // Puts the number where the bar's width leaves room for it.
    void PlaceNumber();
    void ShowValueText();
    // After a new range or font: the room the number needs, and where it goes.
    void FitNumber();
    // The number's room: as wide as the widest text of the range, at least three digits and a
    // spread of three, and as tall as a line of text.
    QSize NumberSize() const;
    bool NumberBeside() const;
    // What the number adds to the track's width, and the bar's height with it.
    QSize NumberRoom() const;
    // What a change starts from: where thumb and band are drawn, the value and the spread.
    struct State {
        QRect drawn;
        int value;
        int spread;
    };
    State CurrentState() const;
    // Announces the value and the spread where they differ from `before`.
    void AnnounceChanges(const State& before);
    // Repaints what the user's change touched and announces it.
    void AfterUserChange(const State& before);
    QRect ThumbAndBandRect() const;

    ValueBarModel model_;
    QColor normal_;
    QColor focused_;
    bool spreadEnabled_ = true;
    int userMode_ = 0;
    QLabel* number_ = nullptr;
};

} // namespace brixo
