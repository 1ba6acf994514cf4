#include "window_icon/application_icon.h"

#include <QtTest>

using namespace tessadrive;

namespace {

constexpr QRgb smallColour = qRgb(153, 0, 0);
constexpr QRgb largeColour = qRgb(0, 0, 153);

QString describedPixel(int x, int y, QRgb pixel) {
    return QStringLiteral("pixel (%1, %2) is #%3")
        .arg(x)
        .arg(y)
        .arg(pixel, 8, 16, QLatin1Char('0'));
}

// Empty when `image` is a checkerboard of single pixels in `colour`, starting at the top left;
// otherwise the first pixel that differs.
QString differenceFromCheckerboard(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool coloured = (x + y) % 2 == 0;
            if (coloured ? pixel != colour : qAlpha(pixel) != 0)
                return describedPixel(x, y, pixel);
        }
    }
    return {};
}

} // namespace

// The window icon as both programs make it, from a test figure the build wrote with the same tool:
// a checkerboard of single pixels in another colour at each size, so that a size made from
// another one shows, whichever way it was scaled.
class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    void shouldOfferEachSizeTheBuildMade() {
        const QIcon icon = applicationIcon(QStringLiteral("checkerboard"));
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        QVERIFY(applicationIcon(QStringLiteral("no-such-figure")).availableSizes().isEmpty());
    }

    void shouldShowEachSizeAsDrawn_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("side");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("the small size") << 16 << 16 << smallColour;
        QTest::newRow("the large size") << 32 << 32 << largeColour;
        QTest::newRow("larger than any: the largest") << 64 << 32 << largeColour;
    }
    void shouldShowEachSizeAsDrawn() {
        QFETCH(int, asked);
        QFETCH(int, side);
        QFETCH(QRgb, colour);
        const QIcon icon = applicationIcon(QStringLiteral("checkerboard"));
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(side, side));
        const QImage image = icon.pixmap(QSize(asked, asked), 1.0).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const QString difference = differenceFromCheckerboard(image, colour);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Between two sizes, the larger one made smaller: the smaller one made larger would blur.
    void shouldScaleTheNextLargerSizeDown() {
        const QIcon icon = applicationIcon(QStringLiteral("checkerboard"));
        QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));
        const QImage image = icon.pixmap(QSize(24, 24), 1.0).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(qRed(pixel) == 0 && qGreen(pixel) == 0,
                         qPrintable(describedPixel(x, y, pixel)));
            }
        }
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "tst_application_icon.moc"
