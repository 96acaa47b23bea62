/*
 * Checks the About dialog as a live widget: its window flags, label layout, picture and icon, then
 * its centring and modality once shown. Each test gets a new main window with the dialog as its
 * child, so no widget state passes between tests. main sets the platform and the font substitution
 * before any dialog exists, because the labels are measured while the dialog is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <memory>

#include "app/about/about_dialog.h"
#include "draw/icon.h"

namespace airlark {
namespace {

// The dialog is left hidden, so tests that never show it check what its constructor alone sets up.
class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent_ = std::make_unique<QMainWindow>();
        // Off the screen's origin, with its centre near (440, 300), so a dialog left at (0, 0)
        // would fail the centring checks.
        parent_->setGeometry(140, 90, 600, 420);
        dialog_ = new TForm2(parent_.get());
    }

    // Reads the pixmap set on the label rather than grabbing the window, so it works while the
    // dialog is hidden.
    QImage Picture() const { return dialog_->Image1->pixmap().toImage(); }

    std::unique_ptr<QMainWindow> parent_;
    TForm2* dialog_ = nullptr;  // owned by parent_
};

TEST_F(AboutDialogTest, IsAHiddenFixedDialogWithCloseOnly)
{
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->parentWidget(), parent_.get());
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(dialog_->size(), QSize(490, 294));
    // Equal minimum and maximum sizes are what stop the user resizing it.
    EXPECT_EQ(dialog_->minimumSize(), QSize(490, 294));
    EXPECT_EQ(dialog_->maximumSize(), QSize(490, 294));

    const Qt::WindowFlags flags = dialog_->windowFlags();
    // Window types share bits (Qt::Tool contains those of Qt::Dialog), so the masked value is
    // compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST_F(AboutDialogTest, LabelsStandWhereDesignedInTheirFonts)
{
    struct Case {
        const char* name;
        QString text;
        QPoint at;
        QString family;
        int pixelSize;
        bool bold;
    };
    // The version is joined to its text at compile time, so AIRLARK_VERSION must be a string
    // literal.
    const Case cases[] = {
        {"Label1", QStringLiteral("Airlark"), {296, 24}, QStringLiteral("Calibri"), 32, true},
        {"Label2", QStringLiteral("Версия " AIRLARK_VERSION), {330, 64}, QStringLiteral("Calibri"), 19, true},
        {"Label3", QStringLiteral("2014 г."), {362, 240}, QStringLiteral("MS Sans Serif"), 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = dialog_->findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->pos(), c.at);
        // family() gives the family asked for, so this holds even where Carlito is drawn instead.
        EXPECT_EQ(label->font().family(), c.family);
        // pixelSize() is -1 for a font sized in points, so the labels must be sized in pixels.
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(label->font().bold(), c.bold);
        // Sized to its text by the dialog: the whole text fits, inside the window, right of the picture.
        EXPECT_EQ(label->size(), label->sizeHint());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(c.text));
        EXPECT_GE(label->height(), metrics.height());
        // right() is the last column inside the rectangle, hence 489 for a width of 490.
        EXPECT_LE(label->geometry().right(), 490 - 1);
        EXPECT_GT(label->x(), dialog_->Image1->geometry().right());
    }
    EXPECT_EQ(dialog_->title->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The licence and the libraries the program is built on, wholly inside the
// dialog between the version and the year.
TEST_F(AboutDialogTest, SaysTheLicenceAndTheCredits)
{
    auto* licence = dialog_->findChild<QLabel*>(QStringLiteral("Licence"));
    ASSERT_NE(licence, nullptr);
    for (const char* words :
         {"GNU General Public License", "GPL-3.0-or-later", "Qt", "SDL2", "Eigen", "nlohmann/json", "pybind11"})
        EXPECT_TRUE(licence->text().contains(QString::fromLatin1(words))) << words;
    const QRect text = licence->geometry();
    EXPECT_GE(text.height(), licence->heightForWidth(text.width()));  // no line cut off
    EXPECT_TRUE(QRect(0, 0, 490, 294).contains(text));
    EXPECT_GT(text.top(), dialog_->version->geometry().bottom());
    EXPECT_LT(text.bottom(), dialog_->year->geometry().top());
    EXPECT_GT(text.left(), dialog_->Image1->geometry().right());
}

TEST_F(AboutDialogTest, PictureIsTheSailplaneInGreyBlueSky)
{
    EXPECT_EQ(dialog_->Image1->objectName(), QStringLiteral("Image1"));
    EXPECT_EQ(dialog_->Image1->geometry(), QRect(16, 16, 256, 260));
    const QImage picture = Picture();
    // Fatal, since the pixel reads below rely on these bounds.
    ASSERT_EQ(picture.size(), QSize(256, 260));

    // The top corners are sky: grey-blue, blue above red, neither dark nor white.
    for (const QPoint corner : {QPoint(2, 2), QPoint(253, 2)}) {
        SCOPED_TRACE(corner.x());
        const QColor sky = picture.pixelColor(corner);
        // Red 110, green 140, blue 180 would pass: 180 exceeds 135, and the saturation is 70 /
        // 220, about 81 of 255.
        EXPECT_GT(sky.blue(), sky.red() + 25);
        EXPECT_GT(sky.blue(), 120);
        EXPECT_LT(sky.blue(), 230);
        EXPECT_LT(sky.hslSaturation(), 128);
    }
    // Bright white airframe about the middle.
    int white = 0;
    for (int y = 60; y < 200; ++y)
        for (int x = 40; x < 216; ++x) {
            const QColor c = picture.pixelColor(x, y);
            white += c.red() > 235 && c.green() > 235 && c.blue() > 235;
        }
    // The box scanned holds 176 x 140 = 24640 pixels, so under 2 % need be white.
    EXPECT_GT(white, 400);
}

TEST_F(AboutDialogTest, IconIsSixteenSquareAndDrawn)
{
    const QIcon icon = AirlarkIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    int opaque = 0, whiteish = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor c = image.pixelColor(x, y);
            opaque += c.alpha() == 255;
            whiteish += c.alpha() == 255 && c.lightness() > 200;
        }
    // Of 256 pixels, so up to 55 may be transparent, as at rounded corners.
    EXPECT_GT(opaque, 200);
    EXPECT_GT(whiteish, 20);
    EXPECT_FALSE(dialog_->windowIcon().isNull());
}

// Integer centres round, so callers allow 2 pixels in all, one along each axis.
QPoint CentreOffset(const QWidget& dialog, const QWidget& parent)
{
    return dialog.frameGeometry().center() - parent.frameGeometry().center();
}

TEST_F(AboutDialogTest, ShowsCentredOverItsParentEachTime)
{
    parent_->show();
    dialog_->show();
    EXPECT_LE(CentreOffset(*dialog_, *parent_).manhattanLength(), 2);
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());

    // Shifts the parent by about 130 pixels in all, so a position kept from the first showing
    // would fail.
    parent_->move(60, 40);
    dialog_->show();
    EXPECT_LE(CentreOffset(*dialog_, *parent_).manhattanLength(), 2);
    dialog_->close();
}

TEST_F(AboutDialogTest, ExecIsModalAndClosingHides)
{
    parent_->show();
    bool checked = false;
    // Queued before exec() blocks, so it runs inside the dialog's own event loop.
    QTimer::singleShot(0, dialog_, [&] {
        // EXPECT, not ASSERT: a fatal failure would return before close() and leave exec()
        // waiting.
        EXPECT_TRUE(dialog_->isVisible());
        EXPECT_TRUE(dialog_->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog_);
        EXPECT_LE(CentreOffset(*dialog_, *parent_).manhattanLength(), 2);
        checked = true;
        dialog_->close();
    });
    dialog_->exec();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_NE(parent_->findChild<TForm2*>(), nullptr);  // hidden, not destroyed
}

}  // namespace
}  // namespace airlark

int main(int argc, char** argv)
{
    // Test discovery runs this at build time too, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable as it is constructed, and must exist before any test creates a
    // widget.
    QApplication app(argc, argv);
    // As the program does before it builds a window: the labels measure their text in Carlito.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
