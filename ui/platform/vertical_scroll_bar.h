// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

#include <cstdint>
#include <functional>

namespace tyrecompare {

// A vertical scroll bar addressed by Min, Max and a position (the classic
// control's Value), where Min may be the larger number: the top end always
// stands for Min and the bottom end for Max. With Min above Max the up arrow
// and the Up key step to larger positions.
//
// The position has its own names: QAbstractSlider's value() and setValue()
// stay the toolkit's, the offset from the top end (0 to |Max - Min|), so a
// bar answers the same whichever pointer type it is reached through.
//
// changed() is the one notification: after an arrow or track click, a key, a
// wheel turn, the end of a thumb drag (not while dragging), and whenever an
// assignment to Min, Max or the position moves the position.
class VerticalScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    using Position = std::int16_t;

    explicit VerticalScrollBar(QWidget *parent = nullptr);

    Position min() const { return m_min; }
    Position max() const { return m_max; }
    Position position() const;
    Position smallChange() const { return static_cast<Position>(singleStep()); }

    void setMin(Position min);
    void setMax(Position max);
    void setPosition(Position position);
    void setSmallChange(Position step) { setSingleStep(step); }

    // What a position stands for, for assistive technology: a screen reader
    // announces the chosen size (205, 16.5), never the position. Without a
    // presentation a position stands for itself. The presented numbers are
    // expected to rise or fall steadily from one end to the other.
    struct Presentation
    {
        std::function<double(Position)> number;
        std::function<QString(Position)> text;
    };
    void setPresentation(Presentation presentation) { m_presentation = std::move(presentation); }
    double presentedNumber(Position position) const;
    QString presentedText(Position position) const;

    // The presented range and steps within it, whichever end Min is: the top
    // end stands for Min, and Min may present the larger number or the
    // smaller one.
    double smallestPresented() const;
    double largestPresented() const;
    // The position whose presented number is nearest to the given one.
    Position positionPresenting(double number) const;
    void stepTowardsLarger();
    void stepTowardsSmaller();
    // The key that steps towards the larger or the smaller presented number.
    Qt::Key keyTowardsLarger() const;
    Qt::Key keyTowardsSmaller() const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyRange(Position kept);
    // Reports a change of the position, if there is one.
    void reportMove();
    int toSlider(Position position) const;
    bool largerAtTop() const;

    // Defaults of the classic control: 0 to 32767, value 0.
    Position m_min = 0;
    Position m_max = 32767;
    Position m_lastPosition = 0;
    Presentation m_presentation;
};

} // namespace tyrecompare
