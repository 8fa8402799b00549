// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalent_sizes.h"

#include <QByteArray>
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;

namespace tyrecompare {

class frmMain;
class EquivalentsModel;
class EquivalentsFilter;
class TyrePicture;

// "Dimensions équivalentes": every size within a tolerance of the left-hand
// tyre, and both tyres drawn to scale. Not modal; it follows the main window
// while shown, and a chosen row goes into the main window's right-hand
// column. Hidden rather than destroyed, so that its size, tolerance and rim
// last for the session.
class frmEquivalents : public QDialog
{
    Q_OBJECT

public:
    explicit frmEquivalents(frmMain &main);
    ~frmEquivalents() override;

    static constexpr std::array<int, 4> tolerances = {1, 2, 3, 5}; // percent
    static constexpr int defaultTolerance = 3;

    // Shows the window beside the main window the first time, where the user
    // left it afterwards, and gives it the focus.
    void present();

private:
    void followMainWindow();
    void search(SizePositions reference);
    void showResults();
    void markRightColumn();
    void fitTableWidth();
    void placeBesideMain();
    int tolerance() const;
    std::string_view decimalSeparator() const;

    frmMain &m_main;
    const SizeTables m_tables = SizeTables::filled();
    QByteArray m_decimalSeparator;
    SizePositions m_reference;
    bool m_placed = false;

    EquivalentsModel *m_model = nullptr;
    EquivalentsFilter *m_filter = nullptr;
    QLabel *lblReference = nullptr;
    QComboBox *cboTolerance = nullptr;
    QComboBox *cboWheelSize = nullptr;
    QStackedWidget *stkResults = nullptr;
    QTableView *grdSizes = nullptr;
    QLabel *lblNoResult = nullptr;
    QLabel *lblCount = nullptr;
    TyrePicture *picScale = nullptr;
    QCheckBox *chkOverlay = nullptr;
};

} // namespace tyrecompare
