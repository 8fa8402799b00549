// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalent_sizes.h"
#include "inputs.h"
#include "output_dialogs.h"

#include <QByteArray>
#include <QDialog>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace tyrecompare {

class EquivalentsModel;
class EquivalentsFilter;
class SizeList;
class TyrePicture;
struct SheetContent;

// "Dimensions équivalentes": every size that may replace the left-hand tyre
// under the TNPF rule, or within a tolerance, and both tyres drawn to scale. Not modal; it shows the two sizes it
// is given, and reports the row the user chooses, or the rows he chooses
// to propose on one sheet. Hidden rather than
// destroyed, so that its size, tolerance and rim last for the session.
class frmEquivalents : public QDialog
{
    Q_OBJECT

public:
    explicit frmEquivalents(QWidget *parent = nullptr);
    ~frmEquivalents() override;

    // The criteria offered, in this order. The rule first: it is what the
    // technical inspection applies, so its list is what may be fitted; the
    // looser tolerances are one step away.
    static constexpr std::array<EquivalenceCriterion, 6> criteria
        = {Season::Summer, Season::Winter, Tolerance{1}, Tolerance{2}, Tolerance{3}, Tolerance{5}};

    // The sizes of the left-hand tyre (the list's reference) and of the
    // right-hand one (its row is marked). Taken at once; the list is
    // searched again only while the window is shown.
    // The left-hand tyre's whole marking, when typed, says what each
    // replacement's sidewall must carry.
    void showSizes(const MarkedTyre &left, const TyreSize &right);
    void showSizes(const TyreSize &left, const TyreSize &right);

    // The list as shown, in its order, as a document: what Ctrl+C copies as
    // text and what is printed or saved as PDF.
    SheetContent content() const;

    // What asks for a file or a printer; tests put their own in.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

    // Opens the window beside the given one, away from `other` if that one
    // is open, its list at the top, and gives it the focus; an open window
    // only comes to the front.
    void present(QWidget *beside, QWidget *other = nullptr);

    // How to reach the program's other windows and what it copies, for the
    // tooltips.
    void setWindowsHint(const QString &hint);

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // Enter or a double click on a row.
    void sizeChosen(const tyrecompare::TyreSize &size);
    // "Fiche de comparaison…" for the current row, under the winter rule
    // when the list was drawn up by it.
    void sheetRequested(const tyrecompare::TyreSize &size, tyrecompare::Season season);
    // "Fiche pour la sélection" with several rows chosen: the sheet that
    // proposes them all in the list's order, against the list's original.
    void candidatesRequested(const std::vector<tyrecompare::TyreSize> &sizes, tyrecompare::Season season);

private:
    void createControls();
    void createChoices();
    void createList();
    void createActions();
    void layOut();
    void connectControls();
    void follow(bool rightMoved);
    void search(const TyreSize &reference);
    void offerWheelSizes();
    void showResults();
    QString noResultAdvice() const;
    void showTop();
    void fitMinimumHeight();
    void markRightColumn();
    // The rows chosen, in the list's order, and what the count line and the
    // sheet's entries make of them.
    std::vector<TyreSize> chosenSizes() const;
    void showChoice();
    void requestSheet();
    void showListMenu(const QPoint &at);
    void copyList() const;
    void saveAsPdf();
    void print();
    SizeSet sizeSet() const;
    const EquivalenceCriterion &criterion() const;
    QString criterionWords(const QString &reference) const;
    std::string_view decimalSeparator() const;

    const SizeTables m_tables = SizeTables::filled();
    QByteArray m_decimalSeparator;
    TyreSize m_left = m_tables.defaultSize();
    TyreMarking m_leftMarking = markedTyre(m_left).marking;
    TyreSize m_right = m_left;
    // The size the list was searched for, and its marking.
    TyreSize m_reference = m_left;
    TyreMarking m_referenceMarking = m_leftMarking;
    FileChooser m_chooseFile;
    PrinterChooser m_choosePrinter;
    bool m_sized = false;
    // What the count line says of the list, before what it says of the
    // rows chosen.
    QString m_found;

    EquivalentsModel *m_model = nullptr;
    EquivalentsFilter *m_filter = nullptr;
    QLabel *referenceLabel = nullptr;
    QComboBox *toleranceChoice = nullptr;
    QComboBox *wheelSizeChoice = nullptr;
    QStackedWidget *resultPages = nullptr;
    SizeList *sizeList = nullptr;
    QLabel *noResultLabel = nullptr;
    QLabel *countLabel = nullptr;
    TyrePicture *tyrePicture = nullptr;
    QCheckBox *overlayBox = nullptr;
    QCheckBox *allSizesBox = nullptr;
    QPushButton *sheetButton = nullptr;
    QAction *selectionSheetAction = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *printButton = nullptr;
};

} // namespace tyrecompare
