#include "app/about/about_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRect>

#include "draw/icon.h"

// The picture is compiled into this static library; referencing its
// initialiser here keeps the linker from dropping it from executables.
static void InitAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace airlark {

namespace {

QFont DesignFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Between the version and the year, right of the picture.
constexpr QRect kLicence(296, 100, 182, 132);

// The labels by their numbers on the designed form, which name the widgets.
enum class AboutLabel { Title = 1, Version = 2, Year = 3 };

QLabel* MakeLabel(QWidget* parent, AboutLabel id, const QString& text, const QFont& font, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label") + QString::number(int(id)));
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    InitAboutResources();
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(AirlarkIcon());
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, false));
    setFixedSize(490, 294);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 256, 260);
    Image1->setPixmap(QPixmap(QStringLiteral(":/about/about.jpg")));

    title = MakeLabel(this, AboutLabel::Title, QStringLiteral("Airlark"),
                      DesignFont(QStringLiteral("Calibri"), 32, true), {296, 24});
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);
    version =
        MakeLabel(this, AboutLabel::Version, QString(), DesignFont(QStringLiteral("Calibri"), 19, true), {330, 64});
    year = MakeLabel(this, AboutLabel::Year, QString(), font(), {362, 240});
    licence = new QLabel(this);
    licence->setObjectName(QStringLiteral("Licence"));
    licence->setWordWrap(true);
    licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    licence->setGeometry(kLicence);
    Retranslate();
}

void TForm2::Retranslate()
{
    setWindowTitle(tr("О программе"));
    version->setText(tr("Версия %1").arg(QStringLiteral(AIRLARK_VERSION)));
    version->adjustSize();
    year->setText(tr("2014 г."));
    year->adjustSize();
    licence->setText(
        tr("Свободная программа: GNU General Public License версии 3 или любой более поздней "
           "(GPL-3.0-or-later), без каких-либо гарантий.\n\n"
           "Построена на Qt, SDL2, Eigen, nlohmann/json и pybind11. Винты: «UIUC», «Brandt, Selig»; "
           "мотор: М. Дрела."));
}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

}  // namespace airlark
