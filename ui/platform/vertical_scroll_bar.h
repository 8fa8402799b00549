#pragma once

#include <QScrollBar>

#include <cstdint>
#include <functional>

namespace tyrecompare {

// A vertical scroll bar addressed by Min, Max and Value, where Min may be the
// larger number: the top end always stands for Min and the bottom end for
// Max. With Min above Max the up arrow and the Up key step to larger values.
//
// changed() is the one notification: after an arrow or track click, a key, a
// wheel turn, the end of a thumb drag (not while dragging), and whenever an
// assignment to Min, Max or Value moves Value.
class VerticalScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    using Value = std::int16_t;

    explicit VerticalScrollBar(QWidget *parent = nullptr);

    Value min() const { return m_min; }
    Value max() const { return m_max; }
    Value value() const;

    void setMin(Value min);
    void setMax(Value max);
    void setValue(Value value);
    void setSmallChange(Value step) { setSingleStep(step); }

    // What a position stands for, for assistive technology: a screen reader
    // announces the chosen size (205, 16.5), never the position.
    struct Presentation
    {
        std::function<double(Value)> number;
        std::function<QString(Value)> text;
    };
    void setPresentation(Presentation presentation) { m_presentation = std::move(presentation); }
    double presentedNumber(Value value) const;
    QString presentedText(Value value) const;

    // One step towards the larger presented number, or the smaller one.
    void stepUp();
    void stepDown();

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyRange(Value keptValue);
    int toSlider(Value value) const;

    // Defaults of the classic control: 0 to 32767, value 0.
    Value m_min = 0;
    Value m_max = 32767;
    Value m_lastValue = 0;
    Presentation m_presentation;
};

} // namespace tyrecompare
