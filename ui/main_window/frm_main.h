#pragma once

#include "comparison.h"

#include <QByteArray>
#include <QIcon>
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

    // Recomputes both columns and the difference from the six bars.
    void UpdateControls();

    // Puts a size into a column by moving its three bars: the window then
    // refreshes through the bars' own change notification, as after a click.
    void selectSize(SizeColumn column, Position width, Position ratio, Position wheelSize);

    // The six positions as the refresh reads them.
    const ComparisonView &comparisonView() const { return *this; }

    // The icon the window carries until start-up replaces it.
    static QIcon designIcon();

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

    // DetailsView
    void setDiameterToolTip(SizeColumn column, std::string_view text) override;
    void setPerimeterToolTip(SizeColumn column, std::string_view text) override;
    void setPctErrorToolTip(std::string_view text) override;

    // The size tables and the Initialising flag live here for the window's
    // whole lifetime.
    Comparison m_comparison;
    QByteArray m_decimalSeparator;

    std::array<VerticalScrollBar *, columnCount> vscWidth{};
    std::array<VerticalScrollBar *, columnCount> vscRatio{};
    std::array<VerticalScrollBar *, columnCount> vscWheelSize{};
    std::array<ReadoutLabel *, columnCount> lblWidth{};
    std::array<ReadoutLabel *, columnCount> lblRatio{};
    std::array<ReadoutLabel *, columnCount> lblWheelSize{};
    std::array<ReadoutLabel *, columnCount> lblDiameter{};
    std::array<ReadoutLabel *, columnCount> lblPerimeter{};
    QLabel *lblTitle = nullptr;
    ReadoutLabel *lblPctError = nullptr;
    LineControl *Line1 = nullptr;
};

} // namespace tyrecompare
