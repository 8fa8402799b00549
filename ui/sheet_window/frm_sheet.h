// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessibility.h"
#include "candidates_sheet.h"
#include "inputs.h"
#include "number_field.h"
#include "output_dialogs.h"
#include "sheet_page.h"

#include <QByteArray>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tyrecompare {

// The page itself, as it will be printed, at a scale: all of it but most of
// its empty side margins. Screen readers read its text line by line.
class SheetPreview : public QWidget, public AccessibleDocument
{
    Q_OBJECT

public:
    // Logical pixels per point at which the page's body text (10 points)
    // still reads well, its letters 11 pixels from the top of an "l" to the
    // foot of a "g", and at which it reads with ease, on any screen and at
    // any scale: the page, fitted to the window's width, never goes
    // smaller, and a new window is made for the larger.
    static constexpr qreal readableScale = 1.17;
    static constexpr qreal comfortableScale = 1.2;
    // The width of the page shown, in points, and the part shown: the page
    // grows down with the sheet.
    static qreal shownWidth();
    QRectF shownPart() const;

    explicit SheetPreview(QWidget *parent = nullptr);

    void setContent(const SheetContent &content);
    QString documentText() const override;
    // The summaries, each named by the heading above it.
    QList<AccessibleTable> documentTables() const override;

    // The page's size follows its scale, in logical pixels per point.
    void setScale(qreal pixelsPerPoint);
    qreal scale() const { return m_scale; }

    QSize sizeHint() const override;

signals:
    // Ctrl and the wheel: steps in (positive) or out.
    void zoomRequested(int steps);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Laid out when first painted or sized after a change, so that a burst
    // of changes lays the page out once; anew for a screen of other dots per
    // inch.
    const SheetLayout &layout() const;

    SheetContent m_content;
    mutable std::optional<SheetLayout> m_layout;
    mutable int m_layoutDpi = 0;
    bool m_resizePending = false;
    qreal m_scale = comfortableScale;
};

// "Fiche de comparaison": the left-hand tyre as the original and the
// right-hand one as its replacement, or several proposed in its place, with their figures, the speedometer,
// the ground clearance and the TNPF verdict, summer or winter; saved as PDF
// or printed. Not modal; it shows the two sizes it is given. Each tyre's
// whole sidewall marking and its wheel may be typed in, in every size a
// sheet takes; a marking of another size in the tables is reported, for the
// main window to take, an inch size is not. A marking field emptied, the
// page is the other tyre's alone, until a tyre is typed or given there
// again.
class frmSheet : public QDialog
{
    Q_OBJECT

public:
    explicit frmSheet(QWidget *parent = nullptr);

    // The main window's tyres, each with the marking typed there; sizes
    // alone.
    void showTyres(const MarkedTyre &left, const MarkedTyre &right);
    void showSizes(const TyreSize &left, const TyreSize &right);
    // Several tyres proposed in the original's place, on one sheet, in this
    // order; the original stays. One is the replacement as showTyres gives
    // it.
    void showCandidates(const std::vector<MarkedTyre> &candidates);
    // The original becomes the replacement and the other way round, each
    // with its marking and wheel, as typed.
    void swapTyres();
    // The rule the verdict follows, as the winter box sets it.
    void setSeason(Season season);
    // Opens the window beside the given one, away from `other` if that one
    // is open, at a size where the page reads well the first time, and gives
    // the focus to the replacement's marking.
    void present(QWidget *beside, QWidget *other = nullptr);

    // The page's zoom: fitted to the window's width, never below the
    // readable scale, until the user zooms.
    void zoomIn();
    void zoomOut();
    void fitPage();

    // How to reach the program's other windows and what it copies, for the
    // tooltips.
    void setWindowsHint(const QString &hint);

    const SheetContent &content() const { return m_content; }

signals:
    // A marking typed in the sheet names another tyre than the column's:
    // another size, or another load index, speed or mark.
    void tyreTyped(tyrecompare::SizeColumn column, const tyrecompare::MarkedTyre &tyre);
    // The sheet was made again, from what the window shows.
    void contentChanged();

public:
    // Where the questions to the user go; tests answer them without a
    // dialog.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }
    void setPreviewShower(PreviewShower shower) { m_showPreview = std::move(shower); }

    void saveAsPdf();
    void print();
    void previewPrint();

private:
    // What a field could not read, in French; empty when it read.
    struct Refusal
    {
        QString sentence;
        // The sentence names what it is about itself ("Proposition 2 : …",
        // "Pression arrière : …"): the errors under the fields give it alone.
        bool named = false;
    };
    // A row's fields as typed: the original's then the replacement's, or one.
    using Typed = std::array<std::string, columnCount>;

    // A line of the tyres' grid under their headings: its fields, what they
    // are called, how it holds them, how they are made and read, and what
    // they refused. The rows go top to bottom, in the order Tab takes their
    // fields; the window makes, names, places, connects, reads, swaps and
    // shows the refusals of its fields by going through them.
    struct FieldRow
    {
        enum Holding {
            EachTyre, // one field under each tyre
            Replacement, // one, under the replacement, which it is about
            EachAxle, // the front axle's then the rear's, side by side, each named by its axle
            Across, // one across both tyres; the rows Beside go on after it while the width holds them
            Beside, // after the row above, its label before it, or under it in a narrow window
        };
        QString name; // the object name; a row of two adds each column's number
        std::array<QString, columnCount> spoken; // each field's spoken name
        QString label; // its shortcut letter marked with "&"
        Holding holds = EachTyre;
        // Each line field as it is made: the example it shows empty, its
        // tooltip, the characters it holds when limited.
        std::array<QString, columnCount> examples{};
        std::array<QString, columnCount> tips{};
        int maxLength = 0;
        // Reads the row into the inputs with its core reader, and says what
        // it refused: a tyre's row the field of that tyre's column, any other
        // row all its fields at once, the column being the first.
        std::function<Refusal(SizeColumn column, const Typed &typed)> read;
        // Where the window keeps the fields for what it does with them
        // beyond the rows, when it does.
        std::array<QLineEdit *, columnCount> frmSheet::*kept = nullptr;
        // The original's then the replacement's, or one: made from the row,
        // unless it comes with a field of its own.
        std::array<QWidget *, columnCount> fields{};
        // What its fields last refused: a tyre's row one sentence per tyre,
        // which goes with the tyre when they swap; any other row one for all
        // its fields, the first.
        std::array<Refusal, columnCount> refused{};

        bool twoFields() const { return holds == EachTyre || holds == EachAxle; }
        Refusal &refusal(SizeColumn column) { return refused[holds == EachTyre ? column : LeftColumn]; }
        const Refusal &refusal(SizeColumn column) const { return refused[holds == EachTyre ? column : LeftColumn]; }
    };

    void createControls();
    QLineEdit *createField(const QString &example);
    void createFields();
    void createChoicesAndPage();
    std::vector<FieldRow> fieldRows();
    FieldRow handoutRow(HandoutField field, const QString &name, qsizetype letter, FieldRow::Holding holds);
    void nameFields();
    // The tyres' headings, then their rows in a grid; then the choices and
    // the page under it.
    QGridLayout *layOutTyres();
    void layOut();
    // What the row holding that field last refused for it.
    Refusal &refusalOf(const QWidget *field);
    void connectControls();
    void refresh();
    void followWinterMarking();
    // Reads the rows of a tyre, or the others, for the page; a tyre typed
    // of another size is reported.
    void readFields(std::optional<SizeColumn> tyre);
    Refusal readMarking(SizeColumn column, const std::string &marking);
    // The rim typed for the tyre of that column, read for its diameter; with
    // several tyres proposed, refused.
    Refusal readRim(SizeColumn column, const std::string &rim);
    void rereadRim(SizeColumn column);
    Refusal readHandout(HandoutField field, const std::string &text);
    // A column's tyres: the original, or the tyres proposed. The fields of
    // the column read the first, which keeps its wheel when it changes; the
    // others have none.
    std::span<const SheetTyre> columnTyres(SizeColumn column) const;
    SheetTyre &firstTyre(SizeColumn column);
    void holdTyres(SizeColumn column, std::span<const MarkedTyre> tyres);
    // The column's markings, as its field shows them.
    QString columnText(SizeColumn column) const;
    // Several tyres proposed: the page is their summary and each one's part.
    bool several() const { return m_inputs.candidates.size() > 1; }
    // The right-hand heading, the marking fields' tooltips and the window's
    // title say what the page shows.
    void nameWhatIsShown();
    void readSeason();
    // The tyre shown alone, when the other's marking field was emptied.
    std::optional<SizeColumn> aloneColumn() const;
    void showErrors();
    void markRefusedFields();
    void zoomBy(qreal factor);
    // The page's scale for the width it has, when fitted.
    void fitScale();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString suggestedFileName() const;

    // What the window keeps of a tyre's fields besides the tyre they read
    // and what its rows refused: it goes with the tyre when they swap.
    struct TyreFields
    {
        // What the main window gave last, so that what was typed here since
        // stays until it gives another tyre.
        std::optional<MarkedTyre> given;
        // The marking field emptied, never both: the page is then the other
        // tyre's sheet.
        bool emptied = false;
    };

    QByteArray m_decimalSeparator;
    // What the fields read, each field's reader keeping its part; the page
    // is made from it alone. Never without a tyre proposed, the first being
    // the replacement.
    CandidatesInputs m_inputs{.shared = {}, .candidates = std::vector<SheetTyre>(1)};
    std::array<TyreFields, columnCount> m_tyreFields;
    std::vector<FieldRow> m_fieldRows;
    SheetContent m_content;
    bool m_sized = false;
    bool m_fitted = true;
    // The box as the user left it, while a marking decides it.
    bool m_winterChosen = false;
    QString m_winterTip;
    FileChooser m_chooseFile;
    PrinterChooser m_choosePrinter;
    PreviewShower m_showPreview;

    std::array<QLabel *, columnCount> headingLabel{};
    // The fields the window does more with than its rows say.
    std::array<QLineEdit *, columnCount> markingField{};
    std::array<QLineEdit *, columnCount> rimField{};
    NumberField *spacerField = nullptr;
    QLabel *typedLabel = nullptr;
    QCheckBox *winterBox = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *previewButton = nullptr;
    QScrollArea *pageScroll = nullptr;
    SheetPreview *pagePreview = nullptr;

    // The context of every connection from the window's controls, destroyed
    // first of all the members: a field destroyed with the window reports
    // the focus it loses as a last edit, which must find no one listening.
    QObject m_listening;
};

} // namespace tyrecompare
