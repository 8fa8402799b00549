// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessibility.h"
#include "sheet_page.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QCheckBox;
class QPrinter;
class QPushButton;

namespace tyrecompare {

// The page itself, as it will be printed, scaled to the space it has.
// Screen readers read its text line by line.
class SheetPreview : public QWidget, public AccessibleDocument
{
    Q_OBJECT

public:
    explicit SheetPreview(QWidget *parent = nullptr);

    void setContent(const SheetContent &content);
    QString documentText() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SheetContent m_content;
};

// "Fiche de comparaison": the left-hand tyre as the original and the
// right-hand one as its replacement, with their figures, the speedometer,
// the ground clearance and the TNPF verdict, summer or winter; saved as PDF
// or printed. Not modal; it shows the two sizes it is given.
class frmSheet : public QDialog
{
    Q_OBJECT

public:
    explicit frmSheet(QWidget *parent = nullptr);
    ~frmSheet() override;

    void showSizes(const TyreSize &left, const TyreSize &right);
    // The rule the verdict follows, as the "Pneus hiver" box sets it.
    void setSeason(Season season);
    // Shows the window beside the given one the first time, where the user
    // left it afterwards, and gives it the focus.
    void present(const QWidget *beside);

    const SheetContent &content() const { return m_content; }

    // Where the questions to the user go: the file to save to (an empty
    // text cancels), and the printer to print on (false cancels). Tests
    // answer them without a dialog.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    using PrinterChooser = std::function<bool(QWidget *parent, QPrinter &printer)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

    void saveAsPdf();
    void print();

private:
    void refresh();
    QString suggestedFileName() const;

    QByteArray m_decimalSeparator;
    TyreSize m_left;
    TyreSize m_right;
    SheetContent m_content;
    bool m_placed = false;
    FileChooser m_chooseFile;
    PrinterChooser m_choosePrinter;

    QCheckBox *chkWinter = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    SheetPreview *picSheet = nullptr;
};

} // namespace tyrecompare
