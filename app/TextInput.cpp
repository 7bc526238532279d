#include "app/TextInput.h"

#include "app/DialogRunner.h"
#include "platform/Translation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QFrame *LightGreyPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFFF8F8F8u));
    panel->setPalette(palette);
    return panel;
}
} // namespace

TFormTextInput::TFormTextInput(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormTextInput"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(237, 222);

    Rectangle1 = LightGreyPanel(this);
    LabelText = new QLabel(_("Text"), Rectangle1);
    EditText = new QLineEdit(Rectangle1);
    auto *upper = new QVBoxLayout(Rectangle1);
    upper->addWidget(LabelText);
    upper->addWidget(EditText);
    upper->addStretch();

    Rectangle2 = LightGreyPanel(this);
    ButtonOk = new QPushButton(_("Ok"), Rectangle2);
    ButtonCancel = new QPushButton(_("Cancel"), Rectangle2);
    ButtonOk->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    auto *lower = new QHBoxLayout(Rectangle2);
    lower->addStretch();
    lower->addWidget(ButtonOk);
    lower->addWidget(ButtonCancel);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Rectangle1, 1);
    layout->addWidget(Rectangle2);

    EditText->installEventFilter(this);
    setWindowTitle(_("Text Input"));
}

std::optional<QString> TFormTextInput::Execute(const QString &text)
{
    EditText->setText(text);
    if (RunDialogModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return EditText->text();
}

void TFormTextInput::FormShow()
{
    EditText->setFocus(Qt::OtherFocusReason);
}

void TFormTextInput::EditTextKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        accept();
    else if (key == Qt::Key_Escape)
        reject();
}

void TFormTextInput::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool TFormTextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditText && event->type() == QEvent::KeyPress) {
        // QDialog would close on the key press already; the dialog closes on the release.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            return true;
    }
    if (watched == EditText && event->type() == QEvent::KeyRelease)
        EditTextKeyUp(static_cast<QKeyEvent *>(event)->key());
    return QDialog::eventFilter(watched, event);
}
