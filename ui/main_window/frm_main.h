// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"

#include <QByteArray>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;

namespace tyrecompare {

class VerticalScrollBar;
class LineControl;
class ReadoutLabel;
struct WelcomeOptions;

// The comparison window: two columns of three scroll bars (width, aspect
// ratio, rim) with the chosen values, each tyre's diameter and circumference,
// and the difference between the two diameters.
class frmMain : public QWidget, private ComparisonView, private DetailsView
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Recomputes both columns and the difference from the six bars. Safe at
    // any time: until every control exists (or once any is gone) it changes
    // nothing, as while Initialising.
    void UpdateControls();

    // Puts a size into a column by moving its three bars: the window then
    // refreshes through the bars' own change notification, as after a click.
    // Like UpdateControls, it changes nothing while a control is missing.
    void selectSize(SizeColumn column, Position width, Position ratio, Position wheelSize);

    // The six positions as the refresh reads them.
    const ComparisonView &comparisonView() const { return *this; }

    // The icon the window carries until start-up replaces it.
    static QIcon designIcon();

protected:
    bool event(QEvent *event) override;

signals:
    // After every refresh, once the texts are written.
    void refreshed();

private:
    friend void loadMainWindow(frmMain &window, const WelcomeOptions &options);

    struct LabelRow;
    struct ScrollBarRow;
    static const std::array<LabelRow, 10> &labelRows();
    static const std::array<ScrollBarRow, 3> &scrollBarRows();

    // The controls are made once the welcome box has gone, so that nothing
    // the user cannot see yet delays the box.
    void createControls();
    void InitControls();

    // Shrinks a font role where the face the system resolved would clip the
    // longest text of one of its labels; again whenever the screen, its scale
    // or the installed faces change.
    void fitFonts();
    void watchScreen();
    static QStringList longestTextsOf(const LabelRow &row, const LongestTexts &longest);

    // ComparisonView
    Position widthPosition(SizeColumn column) const override;
    Position ratioPosition(SizeColumn column) const override;
    Position wheelSizePosition(SizeColumn column) const override;
    std::string_view decimalSeparator() const override;
    void setWidthText(SizeColumn column, std::string_view text) override;
    void setRatioText(SizeColumn column, std::string_view text) override;
    void setWheelSizeText(SizeColumn column, std::string_view text) override;
    void setDiameterText(SizeColumn column, std::string_view text) override;
    void setPerimeterText(SizeColumn column, std::string_view text) override;
    void setPctErrorText(std::string_view text) override;

    // DetailsView: the numbers worded as tooltips.
    void setSidewallHeight(SizeColumn column, float millimetres) override;
    void setRevolutionsPerKilometre(SizeColumn column, float revolutions) override;
    void setSpeedometerAtHundred(float kilometresPerHour) override;
    QString oneDecimal(float value) const;

    // The size tables and the Initialising flag live here for the window's
    // whole lifetime.
    Comparison m_comparison;
    QByteArray m_decimalSeparator;
    QMetaObject::Connection m_screenDpi;

    bool controlsPresent() const;

    // Guarded pointers: they read null before the controls are made and
    // after one has been deleted.
    std::array<QPointer<VerticalScrollBar>, columnCount> vscWidth{};
    std::array<QPointer<VerticalScrollBar>, columnCount> vscRatio{};
    std::array<QPointer<VerticalScrollBar>, columnCount> vscWheelSize{};
    std::array<QPointer<ReadoutLabel>, columnCount> lblWidth{};
    std::array<QPointer<ReadoutLabel>, columnCount> lblRatio{};
    std::array<QPointer<ReadoutLabel>, columnCount> lblWheelSize{};
    std::array<QPointer<ReadoutLabel>, columnCount> lblDiameter{};
    std::array<QPointer<ReadoutLabel>, columnCount> lblPerimeter{};
    QPointer<QLabel> lblTitle;
    QPointer<ReadoutLabel> lblPctError;
    QPointer<LineControl> Line1;
};

} // namespace tyrecompare
