// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "inputs.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tyrecompare {

class VerticalScrollBar;
class LineControl;
class ReadoutLabel;

// The comparison window: two columns of three scroll bars (width, aspect
// ratio, rim) with the chosen values, each tyre's diameter and circumference,
// and the difference between the two diameters.
class frmMain : public QWidget, private ComparisonView
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The window's load: first whatever greets the user (it returns once
    // that is over), then the controls are made and prepared. The window is
    // not on screen meanwhile; the caller shows it afterwards.
    void Load(const std::function<void()> &greeting = {});

    // Recomputes both columns and the difference from the six bars. Safe at
    // any time: until the controls are made it changes nothing, as while
    // Initialising.
    void UpdateControls();

    // Puts a size into a column by moving its three bars, then refreshes
    // once, as after a click: the labels, refreshed() and screen readers
    // hear of the chosen size alone. Like UpdateControls, it changes nothing
    // before the controls are made.
    void selectSize(SizeColumn column, const TyreSize &size);
    // Both columns at once, in one refresh.
    void selectSizes(const TyreSize &left, const TyreSize &right);
    // A tyre with its whole marking, as typed: the column keeps the marking
    // while it shows that size, and the labels show the size alone.
    void selectTyre(SizeColumn column, const MarkedTyre &tyre);
    void selectTyres(const MarkedTyre &left, const MarkedTyre &right);
    // A column's tyre: the marking typed for its size, or the size alone.
    MarkedTyre tyre(SizeColumn column) const;

    // The figures of the last refresh.
    const ComparisonFigures &figures() const { return m_figures; }

    // How to reach the other windows of the program, added to the tooltips
    // of the bars and their values by whoever makes the context menu.
    void setWindowsHint(const QString &hint);

    // The maker line under the title: the build's own unless another is
    // given before Load().
    void setMakerLine(const QString &makerLine) { m_makerLine = makerLine; }

    // The icon the window carries until start-up replaces it.
    static QIcon designIcon();

    // A field across the window where a column's marking can be typed, as
    // on the tyre: Enter moves the column's three bars at once, Escape
    // closes it. Opened by Ctrl+L or a digit typed on a bar, for that bar's
    // column.
    void openSizeField(SizeColumn column, const QString &typed = {});

signals:
    // After every refresh, once the texts are written.
    void refreshed(const tyrecompare::ComparisonFigures &figures);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LabelRow;
    struct ScrollBarRow;
    static const std::array<LabelRow, 9> &labelRows();
    static const std::array<ScrollBarRow, 3> &scrollBarRows();

    // The controls are made once the welcome box has gone, so that nothing
    // the user cannot see yet delays the box.
    void createControls();
    // The controls of the two tables, row by row, each column of a row in turn.
    void createScrollBars();
    void createLabels();
    void InitControls();
    // The column of the bar that has the focus; the right-hand one when none has.
    SizeColumn focusedColumn() const;
    void applySizeField();
    void showSizeRefusal(const QString &refusal);
    void closeSizeField();

    // Moves a column's three bars without a refresh; whether any moved.
    bool moveBars(SizeColumn column, const TyreSize &size);

    // Shrinks a font role where the face the system resolved would clip the
    // longest text of one of its labels; again whenever the screen, its scale
    // or the installed faces change.
    void fitFonts();
    void watchScreen();

    // The details of the figures, worded as tooltips; the bars and their
    // values say what they choose, in which unit, and the windows hint.
    void showDetails(const ComparisonFigures &figures);
    QString oneDecimal(float value) const;

    // ComparisonView
    Position widthPosition(SizeColumn column) const override;
    Position ratioPosition(SizeColumn column) const override;
    Position wheelSizePosition(SizeColumn column) const override;
    std::string_view decimalSeparator() const override;
    void setWidthText(SizeColumn column, std::string_view text) override;
    void setRatioText(SizeColumn column, std::string_view text) override;
    void setWheelSizeText(SizeColumn column, std::string_view text) override;
    void setDiameterText(SizeColumn column, std::string_view text) override;
    void setCircumferenceText(SizeColumn column, std::string_view text) override;
    void setDifferenceText(std::string_view text) override;

    // The size tables and the Initialising flag live here for the window's
    // whole lifetime.
    Comparison m_comparison;
    ComparisonFigures m_figures;
    // What was typed for each column, while the column shows its size.
    std::array<std::optional<MarkedTyre>, columnCount> m_markings;
    QByteArray m_decimalSeparator;
    QMetaObject::Connection m_screenDpi;
    // The controls exist from Load() on.
    bool m_controlsMade = false;

    // The labels whose font is fitted, by font role, each with the longest
    // texts it may show.
    struct FittedLabel
    {
        QLabel *label;
        QStringList longest;
    };
    std::array<QList<FittedLabel>, 3> m_fitted;
    QString m_windowsHint;
    QString m_makerLine;

    // Children of the window, made by Load().
    using ScrollBarGroup = std::array<VerticalScrollBar *, columnCount>;
    using ReadoutGroup = std::array<ReadoutLabel *, columnCount>;
    ScrollBarGroup vscWidth{};
    ScrollBarGroup vscRatio{};
    ScrollBarGroup vscWheelSize{};
    ReadoutGroup lblWidth{};
    ReadoutGroup lblRatio{};
    ReadoutGroup lblWheelSize{};
    ReadoutGroup lblDiameter{};
    ReadoutGroup lblPerimeter{};
    QLabel *lblTitle = nullptr;
    // Made the first time a size is typed, with the words that say why
    // what was typed cannot be read.
    QLineEdit *sizeField = nullptr;
    QLabel *m_sizeRefusal = nullptr;
    SizeColumn m_sizeColumn = RightColumn;
    QWidget *m_focusBeforeSize = nullptr;
    ReadoutLabel *lblPctError = nullptr;
    LineControl *Line1 = nullptr;
};

} // namespace tyrecompare
