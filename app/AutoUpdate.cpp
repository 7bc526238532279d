#include "app/AutoUpdate.h"

#include "app/DialogRunner.h"
#include "foundation/Brevix.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

const char *const TFormAutoUpdate::BuiltInInfoAddress =
    "https://update.korvan.example/update/veltis/veltis3.upd";
const char *const TFormAutoUpdate::SetupAddress =
    "https://update.korvan.example/download/setup_veltis.exe";
const char *const TFormAutoUpdate::NewsPageAddress =
    "https://www.korvan.example/update/veltis/newversion.html";

namespace {
QLabel *TitleLabel(const QString &text, QWidget *parent, int pointSize, bool blue)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    if (blue)
        label->setStyleSheet(QStringLiteral("color: #1060B0"));
    return label;
}

bool IsWebAddress(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}
} // namespace

TFormAutoUpdate::TFormAutoUpdate(QWidget *owner)
    : QDialog(owner), InfoAddress(QString::fromUtf8(BuiltInInfoAddress)),
      StartProgram([](const QString &file, const QStringList &arguments) {
          return RunProgram(file, arguments);
      }),
      OpenUrl(&QDesktopServices::openUrl), RequestTerminate(&QApplication::closeAllWindows)
{
    setObjectName(QStringLiteral("FormAutoUpdate"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(432, 367);

    CreateTopBand();
    MemoInfo = new QPlainTextEdit(this);
    MemoInfo->setReadOnly(true);
    MemoInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CreateBottomBand();

    StatusBarUpdate = new QStatusBar(this);
    StatusBarUpdate->setFixedHeight(22);
    ProgressBarUpdate = new QProgressBar(StatusBarUpdate);
    ProgressBarUpdate->setRange(0, 100);
    ProgressBarUpdate->setContentsMargins(22, 4, 22, 4);
    StatusBarUpdate->addWidget(ProgressBarUpdate, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LayoutTop);
    auto *memoRow = new QHBoxLayout;
    memoRow->setContentsMargins(22, 0, 22, 0);
    memoRow->addWidget(MemoInfo);
    layout->addLayout(memoRow, 1);
    layout->addWidget(LayoutBottom);
    layout->addWidget(StatusBarUpdate);

    setWindowTitle(_("Check for Updates"));
    ButtonGen->hide();
    LabelUrl->hide();
    ProgressBarUpdate->hide();
    ButtonUpdate->setEnabled(false);
    ButtonMoreInfo->setEnabled(false);
    m_updater = std::make_unique<TAutoUpdater>();
    m_updater->OnProgress = [this] { UpdaterProgress(); };
}

TFormAutoUpdate::~TFormAutoUpdate()
{
    FormDestroy();
}

void TFormAutoUpdate::CreateTopBand()
{
    LayoutTop = new QWidget(this);
    LayoutTop->setFixedHeight(81);
    Image1 = new QLabel(LayoutTop);
    Image1->setFixedSize(65, 65);
    Image1->setPixmap(windowIcon().pixmap(65, 65));
    LabelTitle = TitleLabel(QStringLiteral("Korvan Veltis"), LayoutTop, 24, true);
    LabelVersionDesc = TitleLabel(_("Update Information"), LayoutTop, 14, false);
    LabelUrl = new QLabel(QStringLiteral("https://www.korvan.example/update"), LayoutTop);
    ButtonGen = new QPushButton(QStringLiteral("Gen"), LayoutTop);
    connect(ButtonGen, &QPushButton::clicked, this, &TFormAutoUpdate::ButtonGenClick);

    auto *texts = new QVBoxLayout;
    texts->addWidget(LabelTitle);
    texts->addWidget(LabelVersionDesc);
    auto *top = new QHBoxLayout(LayoutTop);
    top->addWidget(Image1);
    top->addLayout(texts, 1);
    top->addWidget(LabelUrl);
    top->addWidget(ButtonGen);
}

void TFormAutoUpdate::CreateBottomBand()
{
    LayoutBottom = new QWidget(this);
    LayoutBottom->setFixedHeight(70);
    ButtonUpdate = new QPushButton(_("Update ..."), LayoutBottom);
    ButtonMoreInfo = new QPushButton(_("Information..."), LayoutBottom);
    ButtonClose = new QPushButton(_("Close"), LayoutBottom);
    connect(ButtonUpdate, &QPushButton::clicked, this, &TFormAutoUpdate::ButtonUpdateClick);
    connect(ButtonMoreInfo, &QPushButton::clicked, this, &TFormAutoUpdate::ButtonMoreInfoClick);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormAutoUpdate::ButtonCloseClick);
    auto *bottom = new QHBoxLayout(LayoutBottom);
    bottom->addStretch();
    bottom->addWidget(ButtonUpdate);
    bottom->addWidget(ButtonMoreInfo);
    bottom->addWidget(ButtonClose);
    bottom->addStretch();
}

void TFormAutoUpdate::Execute()
{
    RunDialogModal(*this);
}

void TFormAutoUpdate::AddMemoLine(const QString &line)
{
    MemoInfo->appendPlainText(line);
}

bool TFormAutoUpdate::CheckForUpdate()
{
    if (!m_updater->ReadInfo(QString(), InfoAddress)) {
        AddMemoLine(m_updater->GetErrorText());
        return false;
    }
    MemoInfo->clear();
    AddMemoLine(_("Current Version") + ": " + m_updater->GetCurrentVersionText());
    AddMemoLine(_("Latest Version") + ": " + m_updater->GetLatestVersionText());
    AddMemoLine(QString());
    if (!m_updater->IsNewVersionAvailable()) {
        AddMemoLine(_("The program is up-to-date."));
        return false;
    }
    AddMemoLine(_("New Version available") + ": ");
    AddMemoLine(m_updater->GetNewVersionInfo());
    ButtonUpdate->setEnabled(true);
    ButtonMoreInfo->setEnabled(true);
    return true;
}

void TFormAutoUpdate::UpdaterProgress()
{
    if (!m_updater)
        return;
    ProgressBarUpdate->setValue(static_cast<int>(m_updater->GetProgress()));
    ProgressBarUpdate->repaint();
}

void TFormAutoUpdate::ButtonUpdateClick()
{
    // One download at a time: the buttons stay off until this one has ended.
    ButtonUpdate->setEnabled(false);
    ButtonClose->setEnabled(false);
    ProgressBarUpdate->setValue(0);
    ProgressBarUpdate->show();
    const QString file = m_updater->Download(m_updater->GetUpdateURL());
    ButtonClose->setEnabled(true);
    ButtonUpdate->setEnabled(true);
    if (file.isEmpty()) {
        AddMemoLine(m_updater->GetErrorText());
        ProgressBarUpdate->hide();
        return;
    }
    AddMemoLine(_("Download completed."));
    if (!ConfirmStart(file))
        return;
    if (StartProgram(file, QStringList()) != 0) {
        AddMemoLine(_("The setup program could not be started."));
        return;
    }
    RequestTerminate();
}

bool TFormAutoUpdate::ConfirmStart(const QString &fileName) const
{
    const QString question =
        _("The setup program was saved as \"%1\". Start it now and end the program?").arg(fileName);
    return Modal().AskYesNo(_("Check for Updates"), question, TModalIcon::Question,
                            TModalAnswer::Yes) == TModalAnswer::Yes;
}

void TFormAutoUpdate::ButtonMoreInfoClick()
{
    const QUrl url(m_updater->GetNewVersionInfoURL());
    if (IsWebAddress(url) && OpenUrl)
        OpenUrl(url);
}

void TFormAutoUpdate::ButtonGenClick()
{
    const QString news = QStringList{QStringLiteral("New Version"), QStringLiteral("- Feature 1"),
                                     QStringLiteral("- Feature 2"), QStringLiteral("- Feature 3")}
                             .join(QLatin1Char('\n')) +
                         QLatin1Char('\n');
    TAutoUpdater::WriteInfoFile(QString(), QStringLiteral("text.txt"),
                                QString::fromUtf8(SetupAddress), news,
                                QString::fromUtf8(NewsPageAddress));
}
