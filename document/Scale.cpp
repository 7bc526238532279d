#include "document/Scale.h"

#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "platform/Translation.h"
#include "platform/UserLocale.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <optional>

TFormScale *FormScale = nullptr;

namespace {

constexpr double RealDistanceDisplayFactor = 1e4; // the box shows four decimals
constexpr double LargestRealDistance = LargestCalibrationValue;
constexpr int UnitLength = 2;
const QColor PanelFill(0xF8, 0xF8, 0xF8);

QFrame *MakePanel(QWidget *parent, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PanelFill);
    panel->setPalette(palette);
    return panel;
}

QLabel *MakeLabel(QWidget *parent, const QString &text, QPoint position)
{
    auto *label = new QLabel(text, parent);
    label->move(position);
    label->adjustSize();
    return label;
}

// Leading and trailing blanks and control characters removed.
QString TrimmedText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) <= QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) <= QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// A finite number in the user's format. Group separators are refused: in a distance they are
// more likely a mistyped decimal separator than thousands.
std::optional<double> ParseNumber(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

TFormScale::TFormScale(QWidget *parent) : QDialog(parent)
{
    CreateComponents();
    setWindowTitle(_("Set Scale"));
}

TFormScale::~TFormScale()
{
    if (FormScale == this)
        FormScale = nullptr;
}

void TFormScale::CreateComponents()
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(235, 218);

    QFrame *rectangle1 = MakePanel(this, QRect(8, 8, 217, 137));
    MakeLabel(rectangle1, _("Distance"), QPoint(16, 16));
    m_numberBoxRealDistance = new QLineEdit(rectangle1);
    m_numberBoxRealDistance->setGeometry(16, 36, 93, 22);
    m_numberBoxRealDistance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_numberBoxRealDistance, &QLineEdit::textChanged, this,
            [this] { m_realDistanceShown = false; });

    MakeLabel(rectangle1, _("Unit"), QPoint(128, 16));
    m_comboEditUnit = new QComboBox(rectangle1);
    m_comboEditUnit->setEditable(true);
    m_comboEditUnit->setInsertPolicy(QComboBox::NoInsert);
    m_comboEditUnit->setGeometry(128, 36, 65, 22);
    m_comboEditUnit->addItems(
        {"px", "mm", "cm", "m", "km", QString::fromUtf8("µm"), "nm", "in", "ft", "sm", "mi", "yd"});
    m_comboEditUnit->setCurrentIndex(0);

    MakeLabel(rectangle1, _("Image Distance"), QPoint(16, 72));
    m_editImageDistance = new QLineEdit(rectangle1);
    m_editImageDistance->setGeometry(20, 97, 93, 22);
    m_editImageDistance->setReadOnly(true);
    m_editImageDistance->setFrame(false);
    m_editImageDistance->setFocusPolicy(Qt::NoFocus);
    QPalette transparent = m_editImageDistance->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    m_editImageDistance->setPalette(transparent);
    QLabel *imageUnit = MakeLabel(rectangle1, QStringLiteral("px"), QPoint(128, 95));
    imageUnit->resize(65, 17);

    QFrame *rectangle2 = MakePanel(this, QRect(8, 152, 217, 57));
    m_buttonOk = new QPushButton(_("Ok"), rectangle2);
    m_buttonOk->setGeometry(16, 19, 80, 22);
    m_buttonOk->setDefault(true);
    m_buttonCancel = new QPushButton(_("Cancel"), rectangle2);
    m_buttonCancel->setGeometry(120, 19, 80, 22);
    connect(m_buttonOk, &QPushButton::clicked, this, &TFormScale::ButtonOkClick);
    connect(m_buttonCancel, &QPushButton::clicked, this, &TFormScale::ButtonCancelClick);

    setTabOrder(m_numberBoxRealDistance, m_comboEditUnit);
    setTabOrder(m_comboEditUnit, m_buttonOk);
    setTabOrder(m_buttonOk, m_buttonCancel);
}

QString TFormScale::NumberText(double value)
{
    const QLocale locale = UserLocale();
    return locale.toString(value, 'g', 15);
}

void TFormScale::SetUnit(const QString &unit)
{
    m_unit = unit;
    const int index = m_comboEditUnit->findText(unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_comboEditUnit->setCurrentIndex(index);
}

void TFormScale::SetImageDistance(double value)
{
    m_imageDistance = value;
    m_editImageDistance->setText(NumberText(value));
}

void TFormScale::SetRealDistance(double value)
{
    m_realDistance = value;
    const double rounded =
        std::round(value * RealDistanceDisplayFactor) / RealDistanceDisplayFactor;
    m_numberBoxRealDistance->setText(NumberText(std::isfinite(rounded) ? rounded : value));
    m_realDistanceShown = true;
}

bool TFormScale::Refuse(TRefusal refusal)
{
    m_refusal = refusal;
    return false;
}

std::optional<double> TFormScale::RealDistanceInBox(double imageDistance)
{
    const QString text = TrimmedText(m_numberBoxRealDistance->text());
    if (text.isEmpty())
        return imageDistance; // one unit per pixel
    if (m_realDistanceShown)
        return m_realDistance;
    const std::optional<double> typed = ParseNumber(text);
    if (!typed) {
        Refuse(TRefusal::RealDistanceNoNumber);
        return std::nullopt;
    }
    const double size = std::min(std::abs(*typed), LargestRealDistance);
    const double atFourDecimals =
        std::round(size * RealDistanceDisplayFactor) / RealDistanceDisplayFactor;
    if (atFourDecimals == 0 && size != 0) {
        Refuse(TRefusal::RealDistanceRoundedToZero);
        return std::nullopt;
    }
    return atFourDecimals;
}

bool TFormScale::ReadInput()
{
    m_refusal = TRefusal::None;
    const QString unit = m_comboEditUnit->currentText().left(UnitLength);

    const std::optional<double> imageDistance =
        ParseNumber(TrimmedText(m_editImageDistance->text()));
    if (!imageDistance || *imageDistance <= 0)
        return Refuse(TRefusal::NoRulerLength);
    const std::optional<double> realDistance = RealDistanceInBox(*imageDistance);
    if (!realDistance)
        return false;
    if (!IsSoundCalibration(*imageDistance, *realDistance))
        return Refuse(CalibrationScale(*imageDistance, *realDistance) > LargestCalibrationValue
                          ? TRefusal::TooManyPixelsPerUnit
                          : TRefusal::TooFewPixelsPerUnit);

    m_unit = unit;
    m_imageDistance = *imageDistance;
    m_realDistance = *realDistance;
    return true;
}

void TFormScale::ReportRefusedInput() const
{
    const QString imageDistance = _("Image Distance") + QLatin1String(": ") +
                                  m_editImageDistance->text() + QLatin1String(" px");
    const QString realDistance =
        _("Distance") + QLatin1String(": ") + m_numberBoxRealDistance->text();
    switch (m_refusal) {
    case TRefusal::None:
        return;
    case TRefusal::NoRulerLength:
        ReportError(QStringLiteral("#1101"), _("Error"),
                    _("The ruler has no length, so it cannot calibrate the picture. The "
                      "calibration stays as it was."),
                    imageDistance);
        return;
    case TRefusal::RealDistanceRoundedToZero:
        ReportError(QStringLiteral("#1102"), _("Error"),
                    _("The distance is 0 at four decimal places. Enter at least %1, or choose a "
                      "smaller unit.")
                        .arg(NumberText(1 / RealDistanceDisplayFactor)),
                    realDistance);
        return;
    case TRefusal::RealDistanceNoNumber:
        ReportError(QStringLiteral("#1103"), _("Error"), _("The distance is not a number."),
                    realDistance);
        return;
    case TRefusal::TooManyPixelsPerUnit:
        ReportError(QStringLiteral("#1104"), _("Error"),
                    _("The ruler and the distance give more than %1 pixels per unit. Enter a "
                      "larger distance, or choose a smaller unit.")
                        .arg(NumberText(LargestCalibrationValue)),
                    imageDistance + QLatin1String(", ") + realDistance);
        return;
    case TRefusal::TooFewPixelsPerUnit:
        ReportError(QStringLiteral("#1106"), _("Error"),
                    _("The ruler and the distance give fewer than %1 pixels per unit. Enter a "
                      "smaller distance, or choose a larger unit.")
                        .arg(NumberText(SmallestCalibrationValue)),
                    imageDistance + QLatin1String(", ") + realDistance);
        return;
    }
}

void TFormScale::ButtonOkClick()
{
    if (ReadInput()) {
        accept();
        return;
    }
    ReportRefusedInput();
    m_numberBoxRealDistance->setFocus();
    m_numberBoxRealDistance->selectAll();
}

void TFormScale::ButtonCancelClick()
{
    reject();
}

void TFormScale::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_numberBoxRealDistance->setFocus();
}
