#include "app/CreateImage.h"

#include "app/ColorComboBox.h"
#include "app/DialogRunner.h"
#include "platform/Translation.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QSpinBox *SideBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(TFormCreateImage::MinSide, TFormCreateImage::MaxSide);
    box->setValue(value);
    return box;
}
} // namespace

TFormCreateImage::TFormCreateImage(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormCreateImage"));
    resize(357, 238);
    setWindowTitle(_("Create Image"));

    Panel1 = new QFrame(this);
    LabelWidth = new QLabel(_("Width"), Panel1);
    NumberBoxWidth = SideBox(Panel1, 1920);
    LabelHeight = new QLabel(_("Height"), Panel1);
    NumberBoxHeight = SideBox(Panel1, 1200);
    auto *sizes = new QFormLayout(Panel1);
    sizes->addRow(LabelWidth, NumberBoxWidth);
    sizes->addRow(LabelHeight, NumberBoxHeight);

    ColorPanelBG = new ColorComboBox(this, false);
    ColorPanelBG->SetColor(0xFFFFFFFFu);

    ButtonOk = new QPushButton(_("Ok"), this);
    ButtonCancel = new QPushButton(_("Cancel"), this);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormCreateImage::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormCreateImage::ButtonCancelClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(ColorPanelBG);
    layout->addStretch();
    layout->addLayout(buttons);
}

std::optional<TFormCreateImage::TNewImage> TFormCreateImage::Execute()
{
    if (RunDialogModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return Chosen();
}

TFormCreateImage::TNewImage TFormCreateImage::Chosen() const
{
    return {QSize(NumberBoxWidth->value(), NumberBoxHeight->value()), ColorPanelBG->Color()};
}
