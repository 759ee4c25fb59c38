// The window's images: the program icon, the tree and list images, the toolbar buttons and the
// images and captions of the dial panel's New, Edit and Delete buttons.
#include <QFontMetrics>
#include <QPixmap>
#include <QPushButton>

#include "mainwnd/main_dlg.h"
#include "mainwnd/packed_images.h"
#include "model/window_tables.h"

namespace {

constexpr int kSmallImageSize = 16;
constexpr int kToolbarImageSize = 42;
constexpr int kButtonTextSpare = 22;  // image, margins and a little air around the caption

// The images of a strip of square images side by side.
std::vector<QPixmap> SplitStrip(const QString& path, int size)
{
    std::vector<QPixmap> images;
    const QPixmap strip = qnk::ResourcePixmap(path);
    if (strip.isNull() || size <= 0)
        return images;
    for (int x = 0; x + size <= strip.width(); x += size)
        images.push_back(strip.copy(x, 0, size, size));
    return images;
}

std::vector<QIcon> IconsOf(const std::vector<QPixmap>& pixmaps)
{
    std::vector<QIcon> icons;
    icons.reserve(pixmaps.size());
    for (const QPixmap& p : pixmaps)
        icons.emplace_back(p);
    return icons;
}

QString WithoutAccessKeys(QString text)
{
    // "&&" stands for one "&"; every other "&" only marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Resource names of the button images, by control id.
QString ButtonImagePath(int controlId, bool disabled)
{
    QString name;
    switch (controlId) {
    case IDC_BUTTON_NEW:
        name = QStringLiteral("new");
        break;
    case IDC_BUTTON_EDIT:
        name = QStringLiteral("edit");
        break;
    case IDC_BUTTON_DELETE:
        name = QStringLiteral("delete");
        break;
    default:
        return {};
    }
    return QStringLiteral(":/images/buttons/%1%2.png").arg(name, disabled ? QStringLiteral("_disabled") : QString());
}

}  // namespace

void CQNKDlg::LoadImages()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 256}) {
        const QPixmap p = qnk::ResourcePixmap(QStringLiteral(":/images/icon/app_%1.png").arg(size));
        if (!p.isNull())
            icon.addPixmap(p);
    }
    m_hIcon = icon;
    m_treeImages = IconsOf(SplitStrip(QStringLiteral(":/images/tree/strip.png"), kSmallImageSize));
    m_listImages = IconsOf(SplitStrip(QStringLiteral(":/images/list/strip.png"), kSmallImageSize));

    const auto normal = SplitStrip(QStringLiteral(":/images/toolbar/strip_normal.png"), kToolbarImageSize);
    const auto hot = SplitStrip(QStringLiteral(":/images/toolbar/strip_hot.png"), kToolbarImageSize);
    const auto disabled = SplitStrip(QStringLiteral(":/images/toolbar/strip_disabled.png"), kToolbarImageSize);
    m_toolbarIcons.clear();
    for (std::size_t i = 0; i < normal.size(); ++i) {
        QIcon button(normal[i]);
        if (i < hot.size())
            button.addPixmap(hot[i], QIcon::Active);
        if (i < disabled.size())
            button.addPixmap(disabled[i], QIcon::Disabled);
        m_toolbarIcons.push_back(button);
    }

    m_buttonIcons.clear();
    for (const ButtonImageItem& row : ButtonImageListRows()) {
        QIcon button(qnk::ResourcePixmap(ButtonImagePath(row.controlId, false)));
        const QPixmap grey = qnk::ResourcePixmap(ButtonImagePath(row.controlId, true));
        if (!grey.isNull())
            button.addPixmap(grey, QIcon::Disabled);
        m_buttonIcons.push_back(button);
    }
}

void CQNKDlg::CreateButtonImages(int* retry)
{
    const auto rows = ButtonImageListRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ButtonImageItem& row = rows[i];
        auto* button = GetDlgItemAs<QPushButton>(row.controlId);
        if (!button)
            continue;
        const DialRegLayoutItem* layout = FindDialRegLayoutRow(row.controlId);
        row.text = layout ? layout->text : QString();
        if (i < m_buttonIcons.size())
            button->setIcon(m_buttonIcons[i]);
        button->setIconSize(QSize(kSmallImageSize, kSmallImageSize));
        button->setText(m_bCuesShown ? row.text : WithoutAccessKeys(row.text));
        // A button too narrow for its caption is widened, and the caller builds again.
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(WithoutAccessKeys(row.text));
        const int needed = std::max(textWidth + kButtonTextSpare, button->sizeHint().width());
        if (button->width() < needed) {
            button->resize(needed, button->height());
            if (retry)
                *retry = row.controlId;
        }
    }
    m_bButtonImagesBuilt = true;
}

void CQNKDlg::BuildButtonImagesUntilTheyFit()
{
    // A widened button changes nothing for the others, so a few rounds always settle; the bound
    // only keeps a style that keeps asking for more from looping for ever.
    int retry = -1;
    CreateButtonImages(&retry);
    for (int rounds = 0; retry != -1 && rounds < 8; ++rounds) {
        FreeButtonImages();
        retry = -1;
        CreateButtonImages(&retry);
    }
}

void CQNKDlg::FreeButtonImages()
{
    for (const ButtonImageItem& row : ButtonImageListRows()) {
        if (auto* button = GetDlgItemAs<QPushButton>(row.controlId))
            button->setIcon(QIcon());
    }
    m_bButtonImagesBuilt = false;
}

void CQNKDlg::ApplyKeyboardCues(int show)
{
    m_bCuesShown = show;
    for (const ButtonImageItem& row : ButtonImageListRows()) {
        if (auto* button = GetDlgItemAs<QPushButton>(row.controlId))
            button->setText(show ? row.text : WithoutAccessKeys(row.text));
    }
}
