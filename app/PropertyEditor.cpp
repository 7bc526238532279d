#include "app/PropertyEditor.h"

#include "app/ColorComboBox.h"
#include "foundation/DrawingCalibration.h"
#include "foundation/Propertytools.h"
#include "foundation/VeltisSettings.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"
#include "platform/UserLocale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char *const TagStringProperty = "TagString";
constexpr int RowHeight = 20;
constexpr int CaptionColumnWidth = 100;
// The value column keeps room for a number or a colour box when long captions widen the window.
constexpr int SmallestValueColumnWidth = 120;

QLineEdit *FilteredEdit(const QString &allowedCharacters)
{
    auto *edit = new QLineEdit;
    edit->setFrame(false);
    edit->setStyleSheet(QStringLiteral("color: #000000"));
    if (!allowedCharacters.isEmpty()) {
        const QString pattern =
            QStringLiteral("[%1]*").arg(QRegularExpression::escape(allowedCharacters));
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    }
    return edit;
}

// The edits report a change when the user ends an entry that changed the text.
bool TakeEndedEntry(QLineEdit *edit)
{
    if (!edit->isModified())
        return false;
    edit->setModified(false);
    return true;
}
} // namespace

TFormPropertyEditor::TFormPropertyEditor(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormPropertyEditor"));
    resize(254, 425);

    LayoutControl = new QWidget(this);
    LayoutControl->setFixedHeight(25);
    TextControl = new QLabel(QStringLiteral("VectorObject"), LayoutControl);
    CheckBoxUsePixelUnit = new QCheckBox(_("Values in Pixels"), LayoutControl);
    auto *controls = new QHBoxLayout(LayoutControl);
    controls->setContentsMargins(2, 0, 2, 0);
    controls->addWidget(TextControl, 1);
    controls->addWidget(CheckBoxUsePixelUnit);

    TreeViewPV = new QTreeWidget(this);
    TreeViewPV->setColumnCount(2);
    TreeViewPV->setHeaderLabels({_("Property"), _("Value")});
    TreeViewPV->setRootIsDecorated(false);
    TreeViewPV->header()->setMinimumSectionSize(60);
    TreeViewPV->header()->resizeSection(0, CaptionColumnWidth);
    TreeViewPV->header()->setStretchLastSection(true);

    StatusBarPV = new QStatusBar(this);
    StatusBarPV->setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LayoutControl);
    layout->addWidget(TreeViewPV, 1);
    layout->addWidget(StatusBarPV);

    setWindowTitle(_("Properties"));
}

TFormPropertyEditor::~TFormPropertyEditor() = default;

void TFormPropertyEditor::ShowObject(TKuObject *object)
{
    const QScopedValueRollback<bool> updating(Updating, true);
    CurrentObject = object;
    TextControl->setText(object ? _(object->GetTypeName().toUtf8().constData()) : QString());
    TreeViewPV->setUpdatesEnabled(false);
    TreeViewPV->clear();
    m_rows.clear();
    if (object) {
        const TKuPropertyList &list = object->PropertyList;
        for (int i = 0; i < list.Count(); ++i)
            AddEditorOfKind(list.Name(i), &list.Details(i));
    }
    FitCaptionColumn();
    TreeViewPV->setUpdatesEnabled(true);
}

// Every caption is shown whole: the caption column grows to the widest one (it never shrinks
// below the width the user gave it), and the window grows when the value column would get
// too narrow for its editors.
void TFormPropertyEditor::FitCaptionColumn()
{
    QHeaderView *header = TreeViewPV->header();
    int widest = std::max(header->sectionSize(0), header->sectionSizeHint(0));
    for (const auto &row : m_rows)
        widest = std::max(widest, row->TextLabel->sizeHint().width());
    header->resizeSection(0, widest);
    const int needed = widest + SmallestValueColumnWidth + 2 * TreeViewPV->frameWidth() +
                       TreeViewPV->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (width() < needed)
        resize(needed, height());
}

void TFormPropertyEditor::AddEditorOfKind(const QString &name, const TKuPropertyDetails *details)
{
    switch (details->KuPropertyType()) {
    case ptText:
        AddStringEditor(name, details);
        break;
    case ptFloat:
        AddFloatEditor(name, details);
        break;
    case ptInteger:
        AddIntegerEditor(name, details);
        break;
    case ptColor:
        AddColorEditor(name, details);
        break;
    case ptFontName:
        AddFontEditor(name, details);
        break;
    case ptBool:
        AddChoiceEditor(name, details);
        break;
    case ptNone:
    case ptList:
        break;
    }
}

void TFormPropertyEditor::RefreshValues(TKuObject *object)
{
    if (object != CurrentObject) {
        ShowObject(object);
        return;
    }
    if (!object)
        return;
    const QScopedValueRollback<bool> updating(Updating, true);
    TreeViewPV->setUpdatesEnabled(false);
    for (const auto &row : m_rows)
        RefreshRow(*row);
    TreeViewPV->setUpdatesEnabled(true);
}

void TFormPropertyEditor::RefreshCurrent()
{
    if (CurrentObject && !Updating)
        RefreshValues(CurrentObject);
}

void TFormPropertyEditor::RefreshRow(const TPropertyEditorLine &row)
{
    const QString name = PropertyName(row.DataControl);
    const TKuPropertyDetails &details = *row.KuPropertyDetails;
    switch (details.KuPropertyType()) {
    case ptText:
    case ptInteger:
        if (auto *edit = qobject_cast<QLineEdit *>(row.DataControl))
            edit->setText(GetValueText(name));
        break;
    case ptFloat:
        if (auto *edit = qobject_cast<QLineEdit *>(row.DataControl))
            edit->setText(FloatText(name, details));
        break;
    case ptBool:
        if (auto *combo = qobject_cast<QComboBox *>(row.DataControl))
            combo->setCurrentIndex(GetBoolValue(name) ? 0 : 1);
        break;
    case ptColor:
        if (auto *colors = qobject_cast<ColorComboBox *>(row.DataControl))
            colors->SetColor(
                static_cast<std::uint32_t>(GetObjectPropValue(CurrentObject, name).toInt()));
        break;
    case ptFontName:
        if (auto *fonts = qobject_cast<QComboBox *>(row.DataControl)) {
            fonts->clear();
            fonts->addItems(SystemFontFamilies());
            fonts->setEditText(GetValueText(name));
        }
        break;
    case ptNone:
    case ptList:
        break;
    }
}

void TFormPropertyEditor::SetUpPixelUnitCheckBox(bool hasRealUnit, bool valuesInPixels)
{
    const QSignalBlocker blocker(CheckBoxUsePixelUnit);
    CheckBoxUsePixelUnit->setVisible(hasRealUnit);
    CheckBoxUsePixelUnit->setChecked(!hasRealUnit || valuesInPixels);
}

void TFormPropertyEditor::HidePixelUnitCheckBox()
{
    const QSignalBlocker blocker(CheckBoxUsePixelUnit);
    CheckBoxUsePixelUnit->setChecked(false);
    CheckBoxUsePixelUnit->setVisible(false);
}

TPropertyEditorLine *TFormPropertyEditor::AddRow(const TKuPropertyDetails *details)
{
    auto *item = new QTreeWidgetItem(TreeViewPV);
    auto row = std::make_unique<TPropertyEditorLine>();
    row->KuPropertyDetails = details;
    row->TextLabel = new QLabel(details->Caption());
    row->TextLabel->setFixedHeight(RowHeight);
    row->TextLabel->setContentsMargins(2, 0, 2, 0);
    row->TextLabel->setStyleSheet(QStringLiteral("color: #000000"));
    row->Layout = new QWidget;
    row->Layout->setFixedHeight(RowHeight);
    auto *valueLayout = new QHBoxLayout(row->Layout);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    TreeViewPV->setItemWidget(item, 0, row->TextLabel);
    TreeViewPV->setItemWidget(item, 1, row->Layout);
    item->setData(0, Qt::UserRole, static_cast<int>(m_rows.size()));
    m_rows.push_back(std::move(row));
    return m_rows.back().get();
}

void TFormPropertyEditor::PlaceEditor(TPropertyEditorLine *row, QWidget *editor,
                                      const QString &name)
{
    row->Layout->layout()->addWidget(editor);
    editor->setProperty(TagStringProperty, name);
    row->DataControl = editor;
    RefreshRow(*row);
}

void TFormPropertyEditor::AddStringEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    QLineEdit *edit = FilteredEdit(QString());
    PlaceEditor(row, edit, name);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { StringEditChange(edit); });
}

void TFormPropertyEditor::AddIntegerEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    QLineEdit *edit = FilteredEdit(QStringLiteral("-0123456789"));
    PlaceEditor(row, edit, name);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { IntegerEditChange(edit); });
}

void TFormPropertyEditor::AddFloatEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    QLineEdit *edit = FilteredEdit(QStringLiteral("-0123456789") + UserLocale().decimalPoint());
    PlaceEditor(row, edit, name);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { FloatEditChange(edit); });
}

void TFormPropertyEditor::AddChoiceEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    auto *combo = new QComboBox;
    combo->addItems(details->Items());
    PlaceEditor(row, combo, name);
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo] { ChoiceComboBoxChange(combo); });
}

void TFormPropertyEditor::AddColorEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    auto *colors = new ColorComboBox;
    PlaceEditor(row, colors, name);
    connect(colors, &ColorComboBox::ColorChanged, this, [this, colors] { ColorBoxChange(colors); });
}

void TFormPropertyEditor::AddFontEditor(const QString &name, const TKuPropertyDetails *details)
{
    TPropertyEditorLine *row = AddRow(details);
    auto *fonts = new QComboBox;
    fonts->setEditable(true);
    fonts->setInsertPolicy(QComboBox::NoInsert);
    PlaceEditor(row, fonts, name);
    connect(fonts, &QComboBox::activated, this, [this, fonts] { FontComboEditChange(fonts); });
    connect(fonts->lineEdit(), &QLineEdit::editingFinished, this, [this, fonts] {
        if (TakeEndedEntry(fonts->lineEdit()))
            FontComboEditChange(fonts);
    });
}

QString TFormPropertyEditor::GetValueText(const QString &name) const
{
    return GetObjectPropValue(CurrentObject, name).toString();
}

bool TFormPropertyEditor::GetBoolValue(const QString &name) const
{
    const QVariant value = GetObjectPropValue(CurrentObject, name);
    return value.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           value.toInt() == 1;
}

QString TFormPropertyEditor::FloatText(const QString &name, const TKuPropertyDetails &details) const
{
    const double value = GetObjectPropValue(CurrentObject, name).toDouble();
    if (WritesInPixels(details))
        return UserLocale().toString(value, 'f',
                                     static_cast<int>(GlobalSettings().DecimalPlaces()));
    const IDrawingCalibration &calibration = DrawingCalibration();
    return FormatPropValueNoUnit(value, details.KuPropertyType(), details.KuPropertyUnitType(),
                                 calibration.PixelsPerUnit(), calibration.UnitText());
}

bool TFormPropertyEditor::WritesInPixels(const TKuPropertyDetails &details) const
{
    return CheckBoxUsePixelUnit->isChecked() || details.KuPropertyUnitType() == putNone ||
           details.KuPropertyUnitType() == putDegree;
}

QString TFormPropertyEditor::PropertyName(const QObject *editor)
{
    return editor ? editor->property(TagStringProperty).toString() : QString();
}

void TFormPropertyEditor::UpdateCurrentObject()
{
    if (CurrentObject)
        CurrentObject->Update(nullptr);
}

void TFormPropertyEditor::ReportWrite()
{
    if (CurrentObject)
        CurrentObject->PropertyWritten();
}

void TFormPropertyEditor::EndPendingEntry()
{
    for (const auto &row : m_rows) {
        auto *edit = qobject_cast<QLineEdit *>(row->DataControl);
        if (auto *combo = qobject_cast<QComboBox *>(row->DataControl))
            edit = combo->lineEdit();
        if (edit != nullptr && edit->isModified())
            emit edit->editingFinished();
    }
}

void TFormPropertyEditor::StringEditChange(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit || Updating || !TakeEndedEntry(edit) || !CurrentObject)
        return;
    const QString name = PropertyName(edit);
    if (!name.isEmpty() && SetObjectPropValue(CurrentObject, name, edit->text()))
        ReportWrite();
}

void TFormPropertyEditor::IntegerEditChange(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit || Updating || !TakeEndedEntry(edit) || !CurrentObject)
        return;
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    if (SetObjectPropValue(CurrentObject, PropertyName(edit), ok ? value : 0))
        ReportWrite();
}

void TFormPropertyEditor::FloatEditChange(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit || Updating || !TakeEndedEntry(edit) || !CurrentObject)
        return;
    const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                  [edit](const auto &line) { return line->DataControl == edit; });
    if (row == m_rows.end())
        return;
    bool ok = false;
    const double value = UserLocale().toDouble(edit->text(), &ok);
    if (!ok) {
        Modal().ShowMessage(_("Error"),
                            _("'%1' is not a valid floating point value.").arg(edit->text()),
                            TModalIcon::Error);
        RefreshCurrent();
        return;
    }
    const bool written = WritesInPixels(*(*row)->KuPropertyDetails)
                             ? SetObjectPropValue(CurrentObject, PropertyName(edit), value)
                             : SetObjectPropValueScaled(CurrentObject, PropertyName(edit), value);
    if (written)
        ReportWrite();
    RefreshCurrent();
}

void TFormPropertyEditor::ChoiceComboBoxChange(QObject *sender)
{
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (!combo || Updating || !CurrentObject)
        return;
    const bool written =
        SetObjectPropValue(CurrentObject, PropertyName(combo), combo->currentIndex() == 0);
    UpdateCurrentObject();
    if (written)
        ReportWrite();
}

void TFormPropertyEditor::ColorBoxChange(QObject *sender)
{
    auto *colors = qobject_cast<ColorComboBox *>(sender);
    if (!colors || Updating || !CurrentObject)
        return;
    const bool written =
        SetObjectPropValue(CurrentObject, PropertyName(colors), static_cast<uint>(colors->Color()));
    UpdateCurrentObject();
    if (written)
        ReportWrite();
}

void TFormPropertyEditor::FontComboEditChange(QObject *sender)
{
    auto *fonts = qobject_cast<QComboBox *>(sender);
    if (!fonts || Updating || !CurrentObject)
        return;
    // Enter in the edit also activates the item of that name: one write is enough.
    if (fonts->currentText() == GetValueText(PropertyName(fonts)))
        return;
    const bool written =
        SetObjectPropValue(CurrentObject, PropertyName(fonts), fonts->currentText());
    UpdateCurrentObject();
    if (written)
        ReportWrite();
}

void TFormPropertyEditor::FontEnumProc(QStringList &families, const QString &family)
{
    if (!families.isEmpty() &&
        QString::localeAwareCompare(families.back().toCaseFolded(), family.toCaseFolded()) == 0)
        return;
    families.push_back(family);
}

QStringList TFormPropertyEditor::SystemFontFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families())
        FontEnumProc(families, family);
    return families;
}
