// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QStringList>

namespace tyrecompare {

// A line field that shows, while empty, an example of what it takes:
// "ex. 2,2", or where the field is too narrow for that the example alone,
// then its first part ("Garage Martin" of "Garage Martin, Lyon"), never a
// hint cut to "e…". The field is never narrower than its shortest hint.
class ExampleField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ExampleField(const QString &example = {}, QWidget *parent = nullptr);

    // As wide as the whole hint, and never narrower than the shortest.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The hints the field may show, longest first; none without an example.
    static QStringList hintsFor(const QString &example);
    // What a hint's width takes beyond its letters: the frame and the margins.
    int hintChrome() const;
    // The longest hint the field's width holds.
    void showFittingHint();

    QStringList m_hints;
};

} // namespace tyrecompare
