#pragma once

#include "foundation/KuObject.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The row of one property: its caption, the value area and the editor control in it.
class TPropertyEditorLine {
public:
    QWidget *Layout = nullptr;
    QLabel *TextLabel = nullptr;
    const TKuPropertyDetails *KuPropertyDetails = nullptr;
    QWidget *DataControl = nullptr;
};

// The stay-on-top property window: one row per entry of the shown object's property list, each
// with the editor its kind asks for. Lengths are shown and typed in the drawing's unit unless
// CheckBoxUsePixelUnit is checked. The window knows no object class; the main window connects
// CheckBoxUsePixelUnit's toggled signal to its own handler.
class TFormPropertyEditor : public QWidget {
    Q_OBJECT
public:
    explicit TFormPropertyEditor(QWidget *owner = nullptr);
    ~TFormPropertyEditor() override;

    void ShowObject(TKuObject *object);
    void RefreshValues(TKuObject *object);
    void RefreshCurrent();
    // Writes an entry that was typed but not yet ended by Enter or by leaving its edit, as
    // ending it would.
    void EndPendingEntry();

    // The box is shown only for a real unit; it is checked for pixels ("px") or when the
    // frame's values are in pixels. Its toggled signal does not fire here.
    void SetUpPixelUnitCheckBox(bool hasRealUnit, bool valuesInPixels);
    // For the settings object: unchecked and hidden, without firing.
    void HidePixelUnitCheckBox();

    // Appends a font family unless it equals the last one (case-insensitively).
    static void FontEnumProc(QStringList &families, const QString &family);
    static QStringList SystemFontFamilies();

    QStatusBar *StatusBarPV = nullptr;
    QWidget *LayoutControl = nullptr;
    QLabel *TextControl = nullptr;
    QCheckBox *CheckBoxUsePixelUnit = nullptr;
    QTreeWidget *TreeViewPV = nullptr;

    QPointer<TKuObject> CurrentObject;
    bool Updating = false;

    TPropertyEditorLine *AddRow(const TKuPropertyDetails *details);
    void AddStringEditor(const QString &name, const TKuPropertyDetails *details);
    void AddIntegerEditor(const QString &name, const TKuPropertyDetails *details);
    void AddFloatEditor(const QString &name, const TKuPropertyDetails *details);
    void AddChoiceEditor(const QString &name, const TKuPropertyDetails *details);
    void AddColorEditor(const QString &name, const TKuPropertyDetails *details);
    void AddFontEditor(const QString &name, const TKuPropertyDetails *details);
    QString GetValueText(const QString &name) const;
    bool GetBoolValue(const QString &name) const;

    // The rows in display order.
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    TPropertyEditorLine *Row(int index) const { return m_rows.at(index).get(); }

    void StringEditChange(QObject *sender);
    void IntegerEditChange(QObject *sender);
    void FloatEditChange(QObject *sender);
    void ChoiceComboBoxChange(QObject *sender);
    void ColorBoxChange(QObject *sender);
    void FontComboEditChange(QObject *sender);

private:
    void AddEditorOfKind(const QString &name, const TKuPropertyDetails *details);
    void FitCaptionColumn();
    void PlaceEditor(TPropertyEditorLine *row, QWidget *editor, const QString &name);
    QString FloatText(const QString &name, const TKuPropertyDetails &details) const;
    void RefreshRow(const TPropertyEditorLine &row);
    bool WritesInPixels(const TKuPropertyDetails &details) const;
    void UpdateCurrentObject();
    // The current object reports the write it has taken to its owner.
    void ReportWrite();
    static QString PropertyName(const QObject *editor);

    std::vector<std::unique_ptr<TPropertyEditorLine>> m_rows;
};
