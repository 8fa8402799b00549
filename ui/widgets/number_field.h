// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "number_reader.h"

#include <QDoubleSpinBox>

namespace tyrecompare {

// A spin box that reads what is typed as the command line does, with the
// core's number reader and its rule: the comma and the point both, the
// rule's range and decimals, nothing else. Values show without trailing
// zeros ("10 mm", "10,5 mm") in the user's decimal separator.
class NumberField : public QDoubleSpinBox
{
    Q_OBJECT

public:
    NumberField(const NumberRule &rule, QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &position) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
    // Wide enough for the longest value with its decimals, which Qt, from
    // the two ends of the range alone, would not make room for.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the reader refused in the text last taken (on Enter or on
    // leaving the field), in French; empty when it read. The field then
    // shows its value as it was, which the caller keeps too.
    QString error() const { return m_error; }

signals:
    void errorChanged(const QString &error);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Reads the text as typed, before the spin box puts its value back.
    void readTyped();

    int widthForDecimals() const;
    QString withoutSuffix(const QString &text) const;

    NumberRule m_rule;
    QString m_error;
};

} // namespace tyrecompare
