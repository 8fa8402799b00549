// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "started_main_window.h"
#include "tyre_sizes.h"
#include "vertical_scroll_bar.h"

#include "build_info.h"
#include "metrics.h"

#include <QAccessible>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

using testsupport::labelText;
using testsupport::startedWindow;

VerticalScrollBar *bar(const QWidget &window, const QString &name)
{
    return window.findChild<VerticalScrollBar *>(name);
}

using Texts = QList<QPair<QString, QString>>;

using testsupport::contrast;

// The colour a widget is drawn on: the commonest one in its area.
QRgb drawnBackground(const QImage &image, QRect area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    return background;
}

// The face the window is laid out for; CTest also runs these tests with it
// hidden, so that a wider face stands in.
bool freeSansInstalled()
{
    return QFontDatabase::families().contains(QStringLiteral("FreeSans"));
}

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void startUpState()
    {
        const auto window = startedWindow();
        const Texts expected = {{"lblWidth0", "205"}, {"lblRatio0", "55"}, {"lblWheelSize0", "15"},
            {"lblWidth1", "205"}, {"lblRatio1", "55"}, {"lblWheelSize1", "15"}, {"lblDiameter0", "606.5"},
            {"lblDiameter1", "606.5"}, {"lblPerimeter0", "1905.4"}, {"lblPerimeter1", "1905.4"},
            {"lblPctError", "0.0%"}, {"lblLabelDiameter0", "Diamètre"}, {"lblLabelPerimeter1", "Circonférence"},
            {"lblLabelPctError", "% Erreur"}, {"lblTitle", QString::fromUtf8(buildinfo::makerLine)}};
        for (const auto &[name, text] : expected)
            QCOMPARE(labelText(*window, name), text);

        // The caption follows the executable's file name, whatever it is (less
        // ".exe" on Windows).
        QCOMPARE(window->windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QVERIFY(window->windowIcon().isNull());
        QCOMPARE(bar(*window, "vscWidth0")->min(), 26);
        QCOMPARE(bar(*window, "vscWidth0")->max(), 1);
        QCOMPARE(bar(*window, "vscRatio1")->position(), 7);
        QCOMPARE(bar(*window, "vscWheelSize1")->position(), 5);
    }

    // The public routines may be called before the controls exist: like a
    // call while Initialising, they change nothing.
    void updateControlsBeforeControls()
    {
        frmMain window;
        const QString title = window.windowTitle();
        QSignalSpy refreshes(&window, &frmMain::refreshed);
        window.UpdateControls();
        window.UpdateControls();
        window.selectSize(RightColumn, SizeTables::filled().lookUpSize(1, 1, 1));
        QVERIFY(window.findChildren<QWidget *>().isEmpty());
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(refreshes.count(), 0);
    }

    void arrowClicks_data()
    {
        QTest::addColumn<QString>("barName");
        QTest::addColumn<QString>("clicks"); // u: up arrow, d: down arrow
        QTest::addColumn<Texts>("expected");
        QTest::newRow("left width up") << "vscWidth0"
                                       << "u"
                                       << Texts{{"lblWidth0", "215"}, {"lblDiameter0", "617.5"},
                                              {"lblPerimeter0", "1939.9"}, {"lblPctError", "-1.8%"},
                                              {"lblWidth1", "205"}, {"lblDiameter1", "606.5"},
                                              {"lblPerimeter1", "1905.4"}};
        QTest::newRow("right width up") << "vscWidth1"
                                        << "u"
                                        << Texts{{"lblWidth1", "215"}, {"lblDiameter1", "617.5"},
                                               {"lblPerimeter1", "1939.9"}, {"lblPctError", "1.8%"},
                                               {"lblWidth0", "205"}};
        QTest::newRow("width down in 5 mm steps") << "vscWidth0"
                                                  << "dd" << Texts{{"lblWidth0", "190"}, {"lblWidth1", "205"}};
        QTest::newRow("width at the top end stays") << "vscWidth1" << QString(20, 'u') << Texts{{"lblWidth1", "345"}};
        QTest::newRow("width at the bottom end stays")
            << "vscWidth1" << QString(12, 'd') << Texts{{"lblWidth1", "125"}};
        QTest::newRow("rim to a half inch")
            << "vscWheelSize1"
            << "uu" << Texts{{"lblWheelSize1", "16.5"}, {"lblDiameter1", "644.6"}, {"lblPctError", "5.9%"}};
        QTest::newRow("rim from 10 to 12") << "vscWheelSize0"
                                           << "ddddu" << Texts{{"lblWheelSize0", "12"}};
        QTest::newRow("ratio up") << "vscRatio0"
                                  << "u" << Texts{{"lblRatio0", "60"}, {"lblRatio1", "55"}};
    }
    void arrowClicks()
    {
        QFETCH(QString, barName);
        QFETCH(QString, clicks);
        QFETCH(Texts, expected);
        const auto window = startedWindow();
        VerticalScrollBar *target = bar(*window, barName);
        QVERIFY(target);
        for (const QChar click : clicks)
            testsupport::clickPart(target, click == 'u' ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        for (const auto &[name, text] : expected)
            QCOMPARE(labelText(*window, name), text);
    }

    // The focus starts on the right-hand width, so the first Up key moves it.
    // The details follow every refresh.
    void toolTips()
    {
        const auto window = startedWindow();
        testsupport::clickPart(bar(*window, "vscWidth0"), QStyle::SC_ScrollBarSubLine);
        const QChar nbsp(0x00A0);
        QCOMPARE(
            window->findChild<QLabel *>("lblDiameter0")->toolTip(), QString("Hauteur de flanc%1: 118.3%1mm").arg(nbsp));
        QCOMPARE(
            window->findChild<QLabel *>("lblDiameter1")->toolTip(), QString("Hauteur de flanc%1: 112.8%1mm").arg(nbsp));
        QCOMPARE(
            window->findChild<QLabel *>("lblPerimeter0")->toolTip(), QString("Tours par kilomètre%1: 515.5").arg(nbsp));
        // 617.5 mm on the left, 606.5 mm on the right: 100 x 606.5 / 617.5.
        QCOMPARE(window->findChild<QLabel *>("lblPctError")->toolTip(),
            QString("Écart de diamètre relatif au pneu de droite\nCompteur réglé pour le pneu de gauche%1: à "
                    "100%1km/h au compteur, 98.2%1km/h réels")
                .arg(nbsp));
    }

    // What assistive technology reads: names that say what each control is
    // and, for the selectors, the chosen size rather than the position.
    void accessibleSelectors_data()
    {
        QTest::addColumn<QString>("barName");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("smallest");
        QTest::newRow("left width") << "vscWidth0"
                                    << "Largeur en millimètres, pneu de gauche" << 205.0 << 345.0 << 125.0;
        QTest::newRow("right ratio") << "vscRatio1"
                                     << "Série en pour cent, pneu de droite" << 55.0 << 85.0 << 25.0;
        QTest::newRow("left rim") << "vscWheelSize0"
                                  << "Jante en pouces, pneu de gauche" << 15.0 << 22.0 << 10.0;
    }
    void accessibleSelectors()
    {
        QFETCH(QString, barName);
        QFETCH(double, value);
        const auto window = startedWindow();
        QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(bar(*window, barName));
        QVERIFY(selector);
        QCOMPARE(selector->role(), QAccessible::SpinBox);
        QTEST(selector->text(QAccessible::Name), "accessibleName");
        QAccessibleValueInterface *values = selector->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->currentValue().toDouble(), value);
        QTEST(values->maximumValue().toDouble(), "largest");
        QTEST(values->minimumValue().toDouble(), "smallest");
        QCOMPARE(selector->text(QAccessible::Value), QString::number(value));
        QVERIFY(selector->state().focusable);
    }

    void accessibleSelectorActions()
    {
        const auto window = startedWindow();
        QAccessibleInterface *rim = QAccessible::queryAccessibleInterface(bar(*window, "vscWheelSize1"));
        QAccessibleActionInterface *actions = rim->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(rim->valueInterface()->currentValue().toDouble(), 16.5);
        QCOMPARE(rim->text(QAccessible::Value), "16.5");
        QCOMPARE(labelText(*window, "lblWheelSize1"), "16.5");
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(labelText(*window, "lblWheelSize1"), "16");

        // A requested size picks the nearest entry and refreshes the window.
        rim->valueInterface()->setCurrentValue(17.4);
        QCOMPARE(labelText(*window, "lblWheelSize1"), "17.5");
        QCOMPARE(labelText(*window, "lblPctError"), "9.5%");
    }

    void accessibleReadouts_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("text");
        QTest::newRow("left diameter") << "lblDiameter0"
                                       << "Diamètre en millimètres, pneu de gauche"
                                       << "606.5";
        QTest::newRow("right circumference") << "lblPerimeter1"
                                             << "Circonférence en millimètres, pneu de droite"
                                             << "1905.4";
        QTest::newRow("difference") << "lblPctError"
                                    << "Écart de diamètre"
                                    << "0.0%";
        QTest::newRow("right rim") << "lblWheelSize1"
                                   << "Jante, pneu de droite"
                                   << "15";
    }
    void accessibleReadouts()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        const auto window = startedWindow();
        auto *label = window->findChild<QLabel *>(labelName);
        QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(label);
        QVERIFY(readout);
        QCOMPARE(readout->role(), QAccessible::StaticText);
        QTEST(readout->text(QAccessible::Name), "accessibleName");
        QAccessibleTextInterface *content = readout->textInterface();
        QVERIFY(content);
        QCOMPARE(content->text(0, content->characterCount()), text);
        QCOMPARE(readout->text(QAccessible::Description), label->toolTip());
    }

    void accessibleWindow()
    {
        const auto window = startedWindow();
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
        QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QWidget *>("Line1"))->role(),
            QAccessible::Separator);
    }

    void upKeyOnInitialFocus()
    {
        const auto window = startedWindow();
        QCOMPARE(QApplication::focusWidget(), bar(*window, "vscWidth1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(labelText(*window, "lblWidth1"), "215");
        QCOMPARE(labelText(*window, "lblDiameter1"), "617.5");
        QCOMPARE(labelText(*window, "lblPctError"), "1.8%");
    }

    void tabOrderRoundTrip()
    {
        const auto window = startedWindow();
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
            QStringList({"vscRatio1", "vscWheelSize1", "vscWheelSize0", "vscRatio0", "vscWidth0", "vscWidth1"}));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const QList<std::pair<const char *, QRect>> rows = {
            {"lblTitle", {0, 120, 2895, 255}},
            {"vscWidth0", {240, 480, 255, 375}},
            {"lblWidth0", {600, 480, 735, 375}},
            {"vscWidth1", {1800, 480, 255, 375}},
            {"lblWidth1", {2160, 480, 735, 375}},
            {"vscRatio0", {240, 960, 255, 375}},
            {"lblRatio0", {600, 960, 855, 375}},
            {"vscRatio1", {1800, 960, 255, 375}},
            {"lblRatio1", {2160, 960, 735, 375}},
            {"vscWheelSize0", {240, 1440, 255, 375}},
            {"lblWheelSize0", {600, 1440, 855, 375}},
            {"vscWheelSize1", {1800, 1440, 255, 375}},
            {"lblWheelSize1", {2160, 1440, 735, 375}},
            {"lblLabelDiameter0", {120, 2280, 1095, 255}},
            {"lblLabelDiameter1", {1680, 2280, 1095, 255}},
            {"lblDiameter0", {120, 2520, 1335, 375}},
            {"lblDiameter1", {1440, 2520, 1335, 375}},
            {"lblLabelPerimeter0", {120, 3000, 1095, 255}},
            {"lblLabelPerimeter1", {1680, 3000, 1095, 255}},
            {"lblPerimeter0", {120, 3240, 1335, 375}},
            {"lblPerimeter1", {1440, 3240, 1335, 375}},
            {"lblLabelPctError", {720, 3840, 1455, 255}},
            {"lblPctError", {720, 4080, 1455, 375}},
            // The separating line runs from (1440, 480) to (1440, 3720), one pixel wide.
            {"Line1", {1440, 480, 15, 3255}},
        };
        for (const auto &[name, rect] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << rect;
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        const auto window = startedWindow();
        const auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        // 15 twips to the pixel at 96 dpi.
        QCOMPARE(control->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        QCOMPARE(window->size(), QSize(194, 305));
    }

    void colourAndFonts()
    {
        const auto window = startedWindow();
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 17);
        for (const QLabel *label : labels) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 0, 64));
            QVERIFY(!label->autoFillBackground());
            const bool large = label->height() == 25;
            const int designed = large ? 24 : 11; // 18 pt and 8.25 pt at 96 dpi
            if (freeSansInstalled()) {
                QCOMPARE(label->font().pixelSize(), designed);
                QCOMPARE(QFontInfo(label->font()).family(), "FreeSans");
            } else {
                QVERIFY(label->font().pixelSize() <= designed);
            }
            const bool centred = !label->objectName().startsWith("lblWidth")
                && !label->objectName().startsWith("lblRatio") && !label->objectName().startsWith("lblWheelSize");
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }

    // The designed colours whatever the desktop's palette: dark purple text on
    // a light face, never on a dark theme's window colour.
    void readableUnderDesktopPalettes_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(53, 53, 53) << QColor(238, 238, 236);
        QTest::newRow("high contrast dark") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("high contrast light") << QColor(Qt::white) << QColor(Qt::black);
    }
    void readableUnderDesktopPalettes()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        const QPalette previous = QApplication::palette();
        QPalette desktop = previous;
        desktop.setColor(QPalette::Window, window);
        desktop.setColor(QPalette::WindowText, windowText);
        QApplication::setPalette(desktop);
        const auto shown = startedWindow();
        const QImage image = shown->grab().toImage();
        QApplication::setPalette(previous);

        const qreal scale = image.devicePixelRatio();
        const QList<QLabel *> labels = shown->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel *label : labels) {
            QVERIFY(!label->text().isEmpty());
            const QRect area(label->geometry().topLeft() * scale, label->size() * scale);
            const QColor text = label->palette().color(label->foregroundRole());
            const double ratio = contrast(text, QColor(drawnBackground(image, area)));
            // 7:1 is WCAG's enhanced level; the design gives about 14:1.
            QVERIFY2(ratio >= 7, qPrintable(QStringLiteral("%1: %2:1").arg(label->objectName()).arg(ratio)));
        }
    }

    // The widest text each label can show fits it in the font actually used.
    void textsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char *, QString>> rows = {
            {"lblWidth0", "345"},
            {"lblWidth1", "345"},
            {"lblRatio0", "85"},
            {"lblRatio1", "85"},
            {"lblWheelSize0", "17.5"},
            {"lblWheelSize1", "17.5"},
            {"lblWheelSize1", "16.5"},
            {"lblDiameter0", "1145.3"},
            {"lblDiameter1", "1145.3"},
            {"lblPerimeter0", "3598.1"},
            {"lblPerimeter1", "3598.1"},
            {"lblPctError", "-261.9%"},
            {"lblPctError", "72.4%"},
            {"lblLabelPerimeter0", "Circonférence"},
            {"lblLabelDiameter1", "Diamètre"},
            {"lblLabelPctError", "% Erreur"},
            {"lblTitle", QString::fromUtf8(buildinfo::makerLine)},
        };
        for (const auto &[name, text] : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, text))) << QString::fromLatin1(name) << text;
    }
    void textsFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto window = startedWindow();
        const auto *label = window->findChild<QLabel *>(name);
        QVERIFY(label);
        const QFontMetricsF metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
            qPrintable(QStringLiteral("%1 px wide in %2").arg(metrics.horizontalAdvance(text)).arg(label->width())));
        QVERIFY2(metrics.height() <= label->contentsRect().height(),
            qPrintable(QStringLiteral("%1 px high in %2").arg(metrics.height()).arg(label->height())));
    }

    // With FreeSans hidden a wider face stands in: each font role shrinks,
    // by as little as it can, until its longest texts fit (textsFit checks
    // them all), and one role keeps one size. The title is a role of its own.
    void widerFaceShrinks()
    {
        if (freeSansInstalled())
            QSKIP("FreeSans is installed: CTest runs this with it hidden (tst_frm_main_without_freesans)");
        const auto window = startedWindow();
        const auto *pctError = window->findChild<QLabel *>("lblPctError");
        const auto *caption = window->findChild<QLabel *>("lblLabelPerimeter0");
        QVERIFY(QFontInfo(pctError->font()).family() != "FreeSans");
        QVERIFY2(pctError->font().pixelSize() < 24, "the stand-in face is no wider than FreeSans");
        QVERIFY2(caption->font().pixelSize() < 11, "the stand-in face is no wider than FreeSans");
        const auto *title = window->findChild<QLabel *>("lblTitle");
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QLabel *sameRole = label == title ? title : label->height() == 25 ? pctError : caption;
            QCOMPARE(label->font().pixelSize(), sameRole->font().pixelSize());
            QVERIFY(label->alignment() & Qt::AlignVCenter);
        }

        // One pixel more would clip a text of the role, in width or height.
        const auto clipsLarger = [&window](const QList<std::pair<const char *, QString>> &texts) {
            for (const auto &[name, text] : texts) {
                const auto *label = window->findChild<QLabel *>(name);
                QFont font = label->font();
                font.setPixelSize(font.pixelSize() + 1);
                const QFontMetricsF metrics(font);
                if (metrics.horizontalAdvance(text) > label->contentsRect().width()
                    || metrics.height() > label->contentsRect().height())
                    return true;
            }
            return false;
        };
        QVERIFY(clipsLarger({{"lblWidth1", "345"}, {"lblWheelSize1", "17.5"}, {"lblDiameter0", "1145.3"},
            {"lblPerimeter0", "3598.1"}, {"lblPctError", "-261.9%"}}));
        QVERIFY(clipsLarger({{"lblLabelPerimeter0", "Circonférence"}, {"lblLabelDiameter0", "Diamètre"},
            {"lblLabelPctError", "% Erreur"}}));
        QVERIFY(
            title->font().pixelSize() == 11 || clipsLarger({{"lblTitle", QString::fromUtf8(buildinfo::makerLine)}}));
    }

    // Moved to another screen, the window measures its texts again. CTest
    // runs this on two off-screen screens (tst_frm_main_screen_change).
    void refitsOnScreenChange()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen only: CTest runs this with two");
        const auto window = startedWindow();
        auto *pctError = window->findChild<QLabel *>("lblPctError");
        const int fitted = pctError->font().pixelSize();
        // What a face that had changed widths would leave behind.
        QFont stale = pctError->font();
        stale.setPixelSize(40);
        pctError->setFont(stale);

        QScreen *other = QGuiApplication::screens().at(1);
        window->windowHandle()->setScreen(other);
        QTRY_COMPARE(window->screen(), other);
        QTRY_COMPARE(pctError->font().pixelSize(), fitted);
        QCOMPARE(window->devicePixelRatioF(), other->devicePixelRatio());
        const QFontMetricsF metrics(pctError->font(), pctError);
        QVERIFY(metrics.horizontalAdvance("-261.9%") <= pctError->contentsRect().width());
    }

    // On a scaled screen (QT_SCALE_FACTOR) everything is drawn at the
    // screen's resolution: the layout above is in device-independent pixels.
    void rendersAtScreenScale()
    {
        const auto window = startedWindow();
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : window->screen()->devicePixelRatio();
        QCOMPARE(window->devicePixelRatioF(), scale);
        const QPixmap shot = window->grab();
        QCOMPARE(shot.devicePixelRatio(), scale);
        QCOMPARE(shot.size(), (QSizeF(194, 305) * scale).toSize());
    }

    void centredOnScreen()
    {
        const auto window = startedWindow();
        const QRect screen = window->screen()->geometry();
        const QRect frame = window->frameGeometry();
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    }

    // Run by CTest under C, en_US, fr_FR and de_DE (LC_ALL): the separator
    // follows the user's locale, in the texts and in the details the window
    // words; thousands are never grouped and the percent sign follows the
    // number directly.
    void systemLocale()
    {
        const QString requested = qEnvironmentVariable("LC_ALL");
        if (requested.isEmpty())
            QSKIP("LC_ALL not set: the locale runs are registered with CTest");
        const QHash<QString, QString> separators
            = {{"C", "."}, {"C.UTF-8", "."}, {"en_US.UTF-8", "."}, {"fr_FR.UTF-8", ","}, {"de_DE.UTF-8", ","}};
        QVERIFY2(separators.contains(requested), qPrintable(requested));
        const QString separator = separators.value(requested);
        QCOMPARE(QLocale().decimalPoint(), separator);
        const auto s = [&separator](QString text) { return text.replace('.', separator); };

        const auto window = startedWindow();
        QCOMPARE(labelText(*window, "lblDiameter0"), s("606.5"));
        QCOMPARE(labelText(*window, "lblPerimeter0"), s("1905.4"));
        QCOMPARE(labelText(*window, "lblPctError"), s("0.0%"));
        QCOMPARE(window->findChild<QLabel *>("lblPerimeter1")->toolTip(), s("Tours par kilomètre\u00A0: 524.8"));
        for (int i = 0; i < 2; ++i)
            testsupport::clickPart(bar(*window, "vscWheelSize0"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(labelText(*window, "lblWheelSize0"), s("16.5"));
        QCOMPARE(labelText(*window, "lblPctError"), s("-6.3%"));
        QCOMPARE(window->findChild<QLabel *>("lblPctError")->toolTip(),
            s("Écart de diamètre relatif au pneu de droite\nCompteur réglé pour le pneu de gauche\u00A0: à "
              "100\u00A0km/h au compteur, 94.1\u00A0km/h réels"));
        for (const char *name : {"vscWidth1", "vscRatio1", "vscWheelSize1"})
            QTest::keyClick(bar(*window, name), Qt::Key_Home);
        QCOMPARE(labelText(*window, "lblPerimeter1"), s("3598.1"));
        QCOMPARE(window->findChild<QLabel *>("lblDiameter1")->toolTip(), s("Hauteur de flanc\u00A0: 293.3\u00A0mm"));
    }

    // A size put into a column reaches the labels and refreshed() once,
    // never by way of the sizes in between (labels are written by a refresh
    // alone). e2e_equivalents hears the same through AT-SPI.
    // A size typed over a column, as on the tyre: Enter moves its three
    // bars at once, in one refresh; Escape leaves them; what cannot be read
    // is said in French. The field changes neither the layout nor the Tab
    // order.
    void typedSize_data()
    {
        QTest::addColumn<QString>("bar"); // the bar with the focus
        QTest::addColumn<QString>("opening"); // Ctrl+L, or the first digit
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter, else Escape
        QTest::addColumn<QStringList>("shown"); // width, ratio and rim of the column
        QTest::addColumn<QString>("error");
        QTest::newRow("Ctrl+L, right") << "vscWidth1"
                                       << "Ctrl+L"
                                       << "225/45 R17" << true << QStringList{"225", "45", "17"} << "";
        QTest::newRow("a digit, left") << "vscRatio0"
                                       << "2"
                                       << "215/65 r14 91T" << true << QStringList{"215", "65", "14"} << "";
        QTest::newRow("half-inch rim") << "vscWheelSize1"
                                       << "Ctrl+L"
                                       << "215/75R17,5" << true << QStringList{"215", "75", "17.5"} << "";
        QTest::newRow("Escape") << "vscWidth1"
                                << "Ctrl+L"
                                << "225/45 R17" << false << QStringList{"205", "55", "15"} << "";
        QTest::newRow("unreadable") << "vscWidth0"
                                    << "Ctrl+L"
                                    << "225/45 R17 91Ü" << true << QStringList{"205", "55", "15"}
                                    << "« 91Ü » n’est pas un indice de charge";
        QTest::newRow("not in the tables")
            << "vscWidth1"
            << "Ctrl+L"
            << "200/55 R16" << true << QStringList{"205", "55", "15"}
            << "La largeur « 200 » n’est pas dans les tables, qui passent de 195 à 205 mm, comme « 205/55 R16 ».";
        // A flotation size is read, and said to be outside the window's
        // tables, with the way to the sheet.
        QTest::newRow("a size in inches")
            << "vscWidth1"
            << "Ctrl+L"
            << "31x10.50R15 109S" << true << QStringList{"205", "55", "15"}
            << "« 31x10.50 R15 » est une dimension en pouces, hors des tables des dimensions : la fiche de "
               "comparaison (Ctrl+F) la lit.";
        QTest::newRow("dashes") << "vscWidth0"
                                << "2"
                                << "225-45-17" << true << QStringList{"225", "45", "17"} << "";
        QTest::newRow("no series") << "vscWidth1"
                                   << "Ctrl+L"
                                   << "165 R13" << true << QStringList{"165", "80", "13"} << "";
    }
    void typedSize()
    {
        QFETCH(QString, bar);
        QFETCH(QString, opening);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QStringList, shown);
        QFETCH(QString, error);
        const auto window = startedWindow();
        QList<QRect> layout;
        for (const QWidget *control : window->findChildren<QWidget *>())
            layout << control->geometry();
        auto *focused = window->findChild<VerticalScrollBar *>(bar);
        focused->setFocus();
        QSignalSpy refreshes(window.get(), &frmMain::refreshed);

        if (opening == "Ctrl+L")
            QTest::keyClick(focused, Qt::Key_L, Qt::ControlModifier);
        else
            QTest::keyClicks(focused, opening);
        auto *field = window->findChild<QLineEdit *>("sizeField");
        QVERIFY(field && field->isVisible() && field->hasFocus());
        // Across both columns, inside the window; the words name the column.
        QVERIFY(field->geometry().left() < window->width() / 2 && field->geometry().right() > window->width() / 2);
        QVERIFY(window->rect().contains(field->geometry()));
        const QString side = bar.endsWith('0') ? "gauche" : "droite";
        QVERIFY2(field->accessibleName().endsWith(side), qPrintable(field->accessibleName()));
        QVERIFY2(field->toolTip().contains("pneu de " + side), qPrintable(field->toolTip()));
        if (opening != "Ctrl+L")
            QCOMPARE(field->text(), opening);
        if (opening == "Ctrl+L")
            field->clear();
        QTest::keyClicks(field, typed.mid(opening == "Ctrl+L" ? 0 : 1));
        QTest::keyClick(field, enter ? Qt::Key_Return : Qt::Key_Escape);

        const QString column = bar.right(1);
        QCOMPARE(QStringList({labelText(*window, "lblWidth" + column), labelText(*window, "lblRatio" + column),
                     labelText(*window, "lblWheelSize" + column)}),
            shown);
        QCOMPARE(refreshes.count(), enter && error.isEmpty() ? 1 : 0);
        QCOMPARE(field->isVisible(), !error.isEmpty());
        QVERIFY2(field->accessibleDescription().contains(error), qPrintable(field->accessibleDescription()));
        // The refusal is shown whole, under the field and inside the window.
        auto *refusal = window->findChild<QLabel *>("sizeRefusal");
        QCOMPARE(refusal && refusal->isVisible(), !error.isEmpty());
        if (refusal && refusal->isVisible()) {
            QCOMPARE(refusal->text(), field->accessibleDescription());
            QVERIFY(refusal->text().startsWith(error));
            QVERIFY(refusal->geometry().top() > field->geometry().top());
            QVERIFY2(window->rect().contains(refusal->geometry()), qPrintable(refusal->text()));
            QVERIFY(refusal->height() >= refusal->heightForWidth(refusal->width()));
        }
        if (error.isEmpty())
            QVERIFY(focused->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible() && !(refusal && refusal->isVisible()));
        QList<QRect> after;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            // The field and its refusal are made when first needed.
            if (control != field && control != refusal && !control->isWindow())
                after << control->geometry();
        }
        QCOMPARE(after, layout);
        // Tab goes round the six bars alone.
        focused->setFocus();
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(qobject_cast<VerticalScrollBar *>(QApplication::focusWidget()));
        }
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A whole marking typed in the field stays in sight from its first
    // digit: the field does not scroll it away.
    void wholeMarkingInSight_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("marking");
        QTest::newRow("left, winter") << 0 << "225/45 R17 94W XL M+S 3PMSF";
        QTest::newRow("right, bracketed") << 1 << "235/35 ZR19 (91Y) XL";
    }
    void wholeMarkingInSight()
    {
        QFETCH(int, column);
        QFETCH(QString, marking);
        const auto window = startedWindow();
        window->openSizeField(static_cast<SizeColumn>(column));
        auto *field = window->findChild<QLineEdit *>("sizeField");
        QVERIFY(field && field->isVisible());
        field->clear();
        QTest::keyClicks(field, marking);
        QCOMPARE(field->text(), marking);
        // The line edit scrolls when it paints; its first visible character
        // is then the one at its left edge.
        field->grab();
        QCOMPARE(field->cursorPosition(), marking.size());
        QCOMPARE(field->cursorPositionAt(QPoint(0, field->height() / 2)), 0);
    }

    void selectSizeRefreshesOnce_data()
    {
        QTest::addColumn<Size>("size");
        QTest::addColumn<int>("refreshCount");
        QTest::addColumn<QString>("pctError");
        // From 205/55 R15 on both sides.
        QTest::newRow("three bars move") << Size{225, 45, 17} << 1 << "4.4%";
        QTest::newRow("one bar moves") << Size{205, 55, 16} << 1 << "4.0%";
        QTest::newRow("nothing moves") << Size{205, 55, 15} << 0 << "0.0%";
    }
    void selectSizeRefreshesOnce()
    {
        QFETCH(Size, size);
        QFETCH(int, refreshCount);
        const auto window = startedWindow();
        QSignalSpy refreshes(window.get(), &frmMain::refreshed);
        window->selectSize(RightColumn, testsupport::sizeOf(size));
        QCOMPARE(refreshes.count(), refreshCount);
        if (refreshCount > 0)
            QCOMPARE(
                refreshes.at(0).at(0).value<ComparisonFigures>().tyres[RightColumn].size, testsupport::sizeOf(size));
        QTEST(labelText(*window, "lblPctError"), "pctError");
        QCOMPARE(window->figures().tyres[RightColumn].size, testsupport::sizeOf(size));
    }

    // The bars and their values say what they choose, in which unit, with
    // French spacing; the hint about the other windows follows.
    void selectorToolTips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QChar nbsp(0x00A0);
        const QList<std::pair<const char *, QString>> rows = {
            {"vscWidth0", QString("Largeur%1: 215%1mm").arg(nbsp)},
            {"lblWidth0", QString("Largeur%1: 215%1mm").arg(nbsp)},
            {"vscWidth1", QString("Largeur%1: 205%1mm").arg(nbsp)},
            {"lblRatio1", QString("Série%1: 55% de la largeur").arg(nbsp)},
            {"vscRatio0", QString("Série%1: 55% de la largeur").arg(nbsp)},
            {"vscWheelSize1", QString("Jante%1: 15%1pouces").arg(nbsp)},
            {"lblWheelSize0", QString("Jante%1: 15%1pouces").arg(nbsp)},
        };
        for (const auto &[name, text] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << text;
    }
    void selectorToolTips()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto window = startedWindow();
        testsupport::clickPart(bar(*window, "vscWidth0"), QStyle::SC_ScrollBarSubLine);
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        // Then how to type a size.
        const QString typing = QStringLiteral("\nCtrl+L ou un chiffre\u00A0: taper un marquage");
        QCOMPARE(control->toolTip(), text + typing);
        window->setWindowsHint(QStringLiteral("Clic droit\u00A0: autres fenêtres"));
        QCOMPARE(control->toolTip(), text + typing + QStringLiteral("\nClic droit\u00A0: autres fenêtres"));
        // Shown where the pointer rests.
        QHelpEvent help(QEvent::ToolTip, control->rect().center(), control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), control->toolTip());
        QToolTip::hideText();
    }

    // A long maker line in the title shrinks the title alone: the captions
    // that share its designed size keep theirs.
    void longMakerLine_data()
    {
        QTest::addColumn<QString>("makerLine");
        QTest::newRow("33 characters") << "© 2026 Garage Dupont & Fils, Lyon";
        QTest::newRow("60 characters") << "© 2026 Garage Dupont & Fils, 14 rue Garibaldi, 69006 Lyon 6e";
    }
    void longMakerLine()
    {
        QFETCH(QString, makerLine);
        const auto usual = startedWindow();
        frmMain window;
        window.setMakerLine(makerLine);
        window.Load();
        testsupport::showActive(window);
        QCOMPARE(labelText(window, "lblTitle"), makerLine);
        for (const char *caption : {"lblLabelDiameter0", "lblLabelPerimeter1", "lblLabelPctError", "lblWidth0"})
            QCOMPARE(window.findChild<QLabel *>(caption)->font().pixelSize(),
                usual->findChild<QLabel *>(caption)->font().pixelSize());
        const auto *title = window.findChild<QLabel *>("lblTitle");
        const QFontMetricsF metrics(title->font(), title);
        QVERIFY2(metrics.horizontalAdvance(makerLine) <= title->contentsRect().width(),
            qPrintable(QStringLiteral("%1 px in %2").arg(metrics.horizontalAdvance(makerLine)).arg(title->width())));
        QVERIFY(title->font().pixelSize() >= minimumFittedPixelSize);
    }

    // The figures of every refresh reach whoever listens, after the texts.
    void refreshedCarriesFigures()
    {
        const auto window = startedWindow();
        QSignalSpy refreshes(window.get(), &frmMain::refreshed);
        testsupport::clickPart(bar(*window, "vscWidth1"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(refreshes.count(), 1);
        const auto figures = refreshes.at(0).at(0).value<ComparisonFigures>();
        QCOMPARE(figures.tyres[RightColumn].size.width, 215.0f);
        QCOMPARE(figures.tyres[LeftColumn].size, SizeTables::filled().lookUpSize(10, 7, 5));
        QCOMPARE(figures.tyres[RightColumn].diameter, 617.5f);
        QCOMPARE(window->figures().tyres[RightColumn].diameter, 617.5f);
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
