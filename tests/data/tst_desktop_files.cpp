/*
 * Checks the built icon files and desktop entries against the expected figures and names. The PNG
 * and SVG tests run once for each row of their data functions, for the panel and the virtual
 * robot; the Windows and macOS tests take the single panel icon. The container formats are first
 * walked byte by byte, with bounds checked before reads, and then each image in them is decoded
 * and compared with the figure. The tests only read files, so they share no changing state and can
 * run in any order.
 */
#include "support/icon_figure.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

// Lets test rows carry a pointer to a figure; QTest can only store and fetch types the meta-type
// system knows.
Q_DECLARE_METATYPE(const tessadrive::testing::IconFigure*)

// The files that put Tessadrive on the desktop, as the build made them: the icons in each form and
// the desktop entries that name them, the panel's and the virtual robot's.
class DesktopFilesTest : public QObject {
    Q_OBJECT

private:
    const QString icons = QStringLiteral(TESSADRIVE_ICONS_DIR);
    // Feeds both the drawing test and the folder test, so a size added here needs its folder and
    // both programs' PNGs.
    const QList<int> themeSizes{16, 32, 48, 64, 128, 256};

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        // An unreadable file counts as empty; the callers' checks of size or content then fail.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // The theme's icons: each program's name with the figure it must show.
    static void addIconColumns() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<const tessadrive::testing::IconFigure*>("figure");
    }
    static void addIconRow(const char* row, const char* name,
                           const tessadrive::testing::IconFigure& figure) {
        // The row keeps only the address, so the figure passed in must outlive the test run; a
        // temporary would leave it dangling.
        QTest::newRow(row) << QString::fromLatin1(name) << &figure;
    }
    static void addIconRows() {
        addIconRow("the panel", "tessadrive", tessadrive::testing::iconFigure);
        addIconRow("the virtual robot", "tessadrive-virtual-robot",
                   tessadrive::testing::robotIconFigure);
    }

private slots:
    void shouldDrawTheFigureInEveryThemeSize_data() {
        addIconColumns();
        QTest::addColumn<int>("size");
        for (const int size : themeSizes) {
            QTest::addRow("the panel, %d pixels", size)
                << QStringLiteral("tessadrive") << &tessadrive::testing::iconFigure << size;
            QTest::addRow("the virtual robot, %d pixels", size)
                << QStringLiteral("tessadrive-virtual-robot")
                << &tessadrive::testing::robotIconFigure << size;
        }
    }
    void shouldDrawTheFigureInEveryThemeSize() {
        QFETCH(QString, name);
        QFETCH(const tessadrive::testing::IconFigure*, figure);
        QFETCH(int, size);
        // The size fills both places marked %2: 48 gives hicolor/48x48/apps/tessadrive.png.
        const QString path =
            QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(icons).arg(size).arg(name);
        const QImage image(path);
        // A missing or unreadable image has size 0x0 and fails here, before its pixels are
        // compared.
        QCOMPARE(image.size(), QSize(size, size));
        const QString difference = tessadrive::testing::differenceFromIconFigure(image, *figure);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void shouldFillTheThemeWithNothingElse() {
        // Expects one folder for each size plus "scalable", seven in all, so a leftover or missing
        // folder fails.
        QStringList expected{QStringLiteral("scalable")};
        for (const int size : themeSizes)
            expected << QStringLiteral("%1x%1").arg(size);
        QStringList found = QDir(icons + "/hicolor").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Both lists are sorted the same way, because as text "128x128" comes before "16x16".
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);
    }

    void shouldDrawTheFigureInTheScalableIcon_data() {
        addIconColumns();
        addIconRows();
    }
    void shouldDrawTheFigureInTheScalableIcon() {
        QFETCH(QString, name);
        QFETCH(const tessadrive::testing::IconFigure*, figure);
        QXmlStreamReader svg(contentsOf(icons + "/hicolor/scalable/apps/" + name + ".svg"));
        // The SVG is redrawn by hand on a canvas of one pixel per unit, which works because the
        // viewBox is required to be 16 by 16 and the shapes are whole-unit squares.
        QImage drawn(16, 16, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QString fill;
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = svg.attributes();
            const auto number = [&](const char* name) {
                return attributes.value(QLatin1String(name)).toInt();
            };
            if (svg.name() == u"svg") {
                QCOMPARE(attributes.value("viewBox"), u"0 0 16 16");
                QCOMPARE(attributes.value("shape-rendering"), u"crispEdges");
            } else if (svg.name() == u"g") {
                // The colour stands on the group, so it is kept for the rects that follow until
                // another group replaces it.
                fill = attributes.value("fill").toString();
            } else if (svg.name() == u"rect") {
                QCOMPARE(QColor(fill).rgb(), tessadrive::testing::iconRed);
                const QRect square(number("x"), number("y"), number("width"), number("height"));
                // Checked before painting, since setPixel needs coordinates inside the image.
                QVERIFY(drawn.rect().contains(square));
                // QRect's bottom and right are the last pixels inside, hence the inclusive loops:
                // y 3 with height 2 paints rows 3 and 4.
                for (int y = square.top(); y <= square.bottom(); ++y) {
                    for (int x = square.left(); x <= square.right(); ++x)
                        drawn.setPixel(x, y, tessadrive::testing::iconRed);
                }
            } else {
                // An element this loop cannot draw would be missing from the redrawn picture
                // without notice, so it fails the test.
                QFAIL(qPrintable(QStringLiteral("unexpected <%1>").arg(svg.name())));
            }
        }
        // The loop also ends at a parse error, so reaching its end does not yet mean that the
        // whole file was read.
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        const QString difference = tessadrive::testing::differenceFromIconFigure(drawn, *figure);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Windows shows the executable's icon from this file; the 16-pixel image with its 256-colour
    // palette is the one every version of Windows can use.
    void shouldDrawTheFigureInTheWindowsIcon() {
        const QString path = icons + "/tessadrive.ico";
        const QByteArray file = contentsOf(path);
        // The header takes 6 bytes: a zero word, the type (1 for an icon) and the number of
        // images.
        QVERIFY(file.size() > 6);
        const auto word = [&](qsizetype at) {
            return qFromLittleEndian<quint16>(file.data() + at);
        };
        const auto longWord = [&](qsizetype at) {
            return qFromLittleEndian<quint32>(file.data() + at);
        };
        QCOMPARE(word(0), 0);
        QCOMPARE(word(2), 1);
        const int count = word(4);
        // A directory entry of 16 bytes follows for each image, so two images need at least 6 + 32
        // = 38 bytes.
        QVERIFY(file.size() >= 6 + 16 * count);
        QList<int> sizes;
        for (int index = 0; index < count; ++index) {
            const qsizetype entry = 6 + 16 * index;
            // The width is a single byte, which cannot hold 256; the format writes 0 for it.
            const int size = quint8(file[entry]) == 0 ? 256 : quint8(file[entry]);
            sizes << size;
            QCOMPARE(word(entry + 6), 8); // bits per pixel
            const quint32 bitmap = longWord(entry + 12);
            // The last field read below starts at 32 and is 4 bytes long, so 36 bytes of the
            // bitmap header must be there.
            QVERIFY(bitmap + 36 <= quint32(file.size()));
            // The bit depth is a 16-bit field at 14; the mask drops the upper half of the four
            // bytes read, which belongs to the next field.
            QCOMPARE(longWord(bitmap + 14) & 0xffff, 8u);
            // At 8 bits per pixel, 0 stands for the full palette of 256 colours.
            QVERIFY(longWord(bitmap + 32) == 0 || longWord(bitmap + 32) == 256); // colours used
        }
        QVERIFY(sizes.contains(16));

        // A second pass lets Qt decode the images, to show that they can be read and not only that
        // their headers agree.
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), count);
        QList<int> read;
        for (int index = 0; index < count; ++index) {
            QVERIFY(reader.jumpToImage(index));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            read << image.width();
            const QString difference = tessadrive::testing::differenceFromIconFigure(image);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        // The widths must match the directory's entry by entry, in the same order.
        QCOMPARE(read, sizes);
    }

    // The macOS bundle's icon: big-endian elements of a type and a length, each type a PNG of its
    // own size; together they cover every size Finder and the Dock use, on Retina screens too.
    void shouldDrawTheFigureInTheMacIcon() {
        const QByteArray file = contentsOf(icons + "/tessadrive.icns");
        const auto longWord = [&](qsizetype at) {
            return qFromBigEndian<quint32>(file.data() + at);
        };
        QVERIFY(file.size() > 8);
        QCOMPARE(file.left(4), "icns");
        // The length in the file's header counts the whole file, its own 8 bytes included.
        QCOMPARE(longWord(4), quint32(file.size()));

        const QMap<QByteArray, int> sizeOfType{
            {"icp4", 16},  {"ic11", 32},  {"icp5", 32},  {"ic12", 64},  {"ic07", 128},
            {"ic13", 256}, {"ic08", 256}, {"ic14", 512}, {"ic09", 512}, {"ic10", 1024},
        };
        QSet<QByteArray> found;
        // The step is at the end of the body, since each element tells its own length.
        for (qsizetype at = 8; at < file.size();) {
            // The element's type and length are read next and take 8 bytes, so a stray tail
            // shorter than that fails here.
            QVERIFY(at + 8 <= file.size());
            const QByteArray type = file.mid(at, 4);
            const quint32 length = longWord(at + 4);
            QVERIFY2(sizeOfType.contains(type), type.constData());
            // The length includes the element's 8-byte header. At 8 or less there would be no
            // image, and a length of 0 would keep the loop in place for ever.
            QVERIFY(length > 8 && at + length <= quint32(file.size()));
            QVERIFY2(!found.contains(type), type.constData());
            found << type;

            // An element of length 108 at 8 holds 100 bytes of PNG from 16 on, and the next one
            // starts at 116.
            const QImage image = QImage::fromData(file.mid(at + 8, length - 8), "PNG");
            // Types may share a pixel size, as ic11 and icp5 do with 32, so the type and not the
            // size identifies an element.
            QCOMPARE(image.size(), QSize(sizeOfType[type], sizeOfType[type]));
            const QString difference = tessadrive::testing::differenceFromIconFigure(image);
            QVERIFY2(difference.isEmpty(), qPrintable(type + ": " + difference));
            at += length;
        }
        // Unknown and repeated types have failed already, so equal counts mean that each listed
        // type is there.
        QCOMPARE(found.size(), sizeOfType.size());
    }

    void shouldNameTheProgramAndItsIconInTheDesktopEntry_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::newRow("the panel")
            << TESSADRIVE_DESKTOP_FILE << "Tessadrive" << TESSADRIVE_PROGRAM_NAME;
        QTest::newRow("the virtual robot")
            << TESSADRIVE_ROBOT_DESKTOP_FILE << "Tessadrive Virtual Robot"
            << TESSADRIVE_ROBOT_PROGRAM_NAME;
    }
    void shouldNameTheProgramAndItsIconInTheDesktopEntry() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, program);
        QMap<QString, QString> entry;
        // Groups are not told apart: if a key appears again further down, its later value replaces
        // the first.
        for (const QByteArray& line : contentsOf(file).split('\n')) {
            const qsizetype equals = line.indexOf('=');
            // Group headings and blank lines have no equals sign and are skipped; a value may
            // contain more of them, as only the first one splits the line.
            if (equals > 0)
                entry[QString::fromUtf8(line.left(equals))] =
                    QString::fromUtf8(line.mid(equals + 1));
        }
        QCOMPARE(entry.value("Name"), name);
        QCOMPARE(entry.value("Exec"), program);
        // The icon must carry the program's own name, and the next check makes sure the theme has
        // a scalable icon under it.
        QCOMPARE(entry.value("Icon"), program);
        QVERIFY(QFile::exists(icons + "/hicolor/scalable/apps/" + entry.value("Icon") + ".svg"));
        // Compares whole list items, so a longer category that merely contains the word does not
        // count.
        QVERIFY(entry.value("Categories").split(';').contains("Robotics"));
    }
};

// Images can be read and compared without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(DesktopFilesTest)
#include "tst_desktop_files.moc"
