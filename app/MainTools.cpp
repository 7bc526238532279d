// TFormMain: the tool buttons and actions that choose the drawing tool, multi-insert, hiding
// the objects, deleting the selection, enabling the tools, the settings transfer and the
// status-bar hint.
#include "app/Main.h"

#include "app/ColorComboBox.h"
#include "app/ReportedCommand.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "objects/KuVectorObject.h"
#include "platform/DrawingScene.h"
#include "platform/ModalInteraction.h"
#include "platform/PaintBoxItem.h"
#include "platform/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

void TFormMain::ChooseTool(QToolButton *button, TKuVectorInsertMode mode)
{
    if (button->isCheckable())
        button->setChecked(true);
    if (VectorDraw != nullptr)
        VectorDraw->SetKuVectorInsertMode(mode);
}

QToolButton *TFormMain::ButtonOfMode(TKuVectorInsertMode mode) const
{
    switch (mode) {
    case vimSelect:
        return SpeedButtonArrow;
    case vimScale:
        return SpeedButtonRuler;
    case vimLine:
        return SpeedButtonLine;
    case vimRectangle:
        return SpeedButtonRectangle;
    case vimEllipse:
        return SpeedButtonEllipse;
    case vimCircle:
        return SpeedButtonCircle;
    case vimPolygon:
        return SpeedButtonPolygon;
    case vimPolyline:
        return SpeedButtonPolyline;
    case vimAngle:
        return SpeedButtonAngle;
    case vimBezier:
        return SpeedButtonBezier;
    case vimBezierClosed:
        return SpeedButtonBezierClosed;
    case vimText:
        return SpeedButtonText;
    case vimMagicWand:
        return SpeedButtonMagicWand;
    case vimInsertNode:
        return SpeedButtonInsertNode;
    case vimDeleteNode:
        return SpeedButtonDeleteNode;
    default:
        return nullptr;
    }
}

// ---- plain tools ----------------------------------------------------------------------------

void TFormMain::ActionNoneExecute()
{
    ChooseTool(SpeedButtonArrow, vimSelect);
}

void TFormMain::ActionInsertLineExecute()
{
    ChooseTool(SpeedButtonLine, vimLine);
}

void TFormMain::ActionInsertRectangleExecute()
{
    ChooseTool(SpeedButtonRectangle, vimRectangle);
}

void TFormMain::ActionInsertEllipseExecute()
{
    ChooseTool(SpeedButtonEllipse, vimEllipse);
}

void TFormMain::ActionInsertCircleExecute()
{
    ChooseTool(SpeedButtonCircle, vimCircle);
}

void TFormMain::ActionInsertCircle2PExecute()
{
    ChooseTool(SpeedButtonCircle, vimCircle);
}

void TFormMain::ActionInsertPolygonExecute()
{
    ChooseTool(SpeedButtonPolygon, vimPolygon);
}

void TFormMain::ActionInsertPolylineExecute()
{
    ChooseTool(SpeedButtonPolyline, vimPolyline);
}

void TFormMain::ActionInsertAngleExecute()
{
    ChooseTool(SpeedButtonAngle, vimAngle);
}

void TFormMain::ActionInsertBezierExecute()
{
    ChooseTool(SpeedButtonBezier, vimBezier);
}

void TFormMain::ActionInsertBezierClosedExecute()
{
    ChooseTool(SpeedButtonBezierClosed, vimBezierClosed);
}

void TFormMain::ActionInsertTextExecute()
{
    ChooseTool(SpeedButtonText, vimText);
}

void TFormMain::ActionInsertMagicWandExecute()
{
    ChooseTool(SpeedButtonMagicWand, vimMagicWand);
}

void TFormMain::ActionAddPolygonNodeExecute()
{
    ChooseTool(SpeedButtonInsertNode, vimInsertNode);
}

void TFormMain::ActionDeletePolygonNodeExecute()
{
    ChooseTool(SpeedButtonDeleteNode, vimDeleteNode);
}

void TFormMain::SpeedButtonLineClick()
{
    ActionInsertLineExecute();
}

void TFormMain::SpeedButtonRectangleClick()
{
    ActionInsertRectangleExecute();
}

void TFormMain::SpeedButtonEllipseClick()
{
    ActionInsertEllipseExecute();
}

void TFormMain::SpeedButtonPolygonClick()
{
    ActionInsertPolygonExecute();
}

void TFormMain::SpeedButtonPolylineClick()
{
    ActionInsertPolylineExecute();
}

void TFormMain::SpeedButtonAngleClick()
{
    ActionInsertAngleExecute();
}

void TFormMain::SpeedButtonBezierClick()
{
    ActionInsertBezierExecute();
}

void TFormMain::SpeedButtonBezierClosedClick()
{
    ActionInsertBezierClosedExecute();
}

void TFormMain::SpeedButtonTextClick()
{
    ActionInsertTextExecute();
}

void TFormMain::SpeedButtonMagicWandClick()
{
    ActionInsertMagicWandExecute();
}

// ---- selection, node, ruler and DXF tools ----------------------------------------------------

void TFormMain::LeaveMultiInsertAndShowObjects()
{
    if (VectorDraw != nullptr)
        VectorDraw->MultiInsertMode = false;
    if (SpeedButtonHide->isChecked()) {
        SpeedButtonHide->setChecked(false);
        SetObjectsVisible(true);
    }
}

void TFormMain::SpeedButtonArrowClick()
{
    LeaveMultiInsertAndShowObjects();
    ActionNoneExecute();
}

void TFormMain::SpeedButtonInsertNodeClick()
{
    LeaveMultiInsertAndShowObjects();
    ActionAddPolygonNodeExecute();
}

void TFormMain::SpeedButtonDeleteNodeClick()
{
    LeaveMultiInsertAndShowObjects();
    ActionDeletePolygonNodeExecute();
}

void TFormMain::SpeedButtonRulerClick()
{
    LeaveMultiInsertAndShowObjects();
    if (VectorDraw != nullptr)
        VectorDraw->SetRulerVisible(true);
    MenuItemShowRuler->setChecked(true);
    ActionInsertRulerExecute();
}

void TFormMain::ActionInsertRulerExecute()
{
    if (!ConfirmReplaceRuler()) {
        // The previous tool stays; its button shows pressed again after the click.
        if (VectorDraw != nullptr)
            if (QToolButton *button = ButtonOfMode(VectorDraw->GetKuVectorInsertMode()))
                button->setChecked(true);
        return;
    }
    ChooseTool(SpeedButtonRuler, vimScale);
}

bool TFormMain::ConfirmReplaceRuler()
{
    if (VectorDraw == nullptr)
        return false;
    const int rulerIndex = VectorDraw->GetScaleIndex();
    if (rulerIndex < 0)
        return true;
    if (Modal().AskYesNo(_("Confirm"),
                         _("Ruler already exists. Do you want to delete the existing ruler?"),
                         TModalIcon::Question, TModalAnswer::Yes) != TModalAnswer::Yes)
        return false;
    VectorDraw->DeleteObject(rulerIndex);
    return true;
}

void TFormMain::ActionInsertDxfExecute()
{
    QString units;
    if (FormScale != nullptr) {
        const QComboBox *unitList = FormScale->ComboEditUnit();
        for (int i = 0; i < unitList->count(); ++i)
            units += unitList->itemText(i) + "\n";
    }
    units.remove(QStringLiteral("px"));
    const QString unit = m_frame->UnitText();
    if (!unit.isEmpty() && units.contains(unit)) {
        ChooseTool(SpeedButtonDxf, vimDxf);
        return;
    }
    ReportError("#1847", _("Error"), _("DXF import requires a valid ruler with a standard unit."),
                QString());
}

// ---- multi-insert and hiding ----------------------------------------------------------------

void TFormMain::SpeedButtonMouseDown(Qt::KeyboardModifiers Shift)
{
    if (VectorDraw != nullptr)
        VectorDraw->MultiInsertMode = Shift.testFlag(Qt::ControlModifier);
    if (SpeedButtonHide->isChecked()) {
        SpeedButtonHide->setChecked(false);
        SetObjectsVisible(true);
    }
}

void TFormMain::SpeedButtonHideMouseDown()
{
    // Runs before the click toggles the button: the first press hides.
    SetObjectsVisible(SpeedButtonHide->isChecked());
}

void TFormMain::SetObjectsVisible(bool visible)
{
    if (visible == m_objectsVisible)
        return;
    m_objectsVisible = visible;
    // The picture is the view's background; an empty scene in place of the objects' scene
    // hides every object and keeps the mouse away from them, while the document and its
    // objects stay as they are.
    QGraphicsView *view = m_frame->View();
    if (!visible)
        m_hiddenObjectsScene->setSceneRect(ScrollBoxDraw->sceneRect());
    const QTransform transform = view->transform();
    view->setScene(visible ? static_cast<QGraphicsScene *>(ScrollBoxDraw) : m_hiddenObjectsScene);
    view->setTransform(transform);
}

// ---- deleting -----------------------------------------------------------------------------------

void TFormMain::DeleteSelectedObjects()
{
    if (VectorDraw == nullptr)
        return;
    TTreeUpdateGuard treeUpdate(this);
    // The document deletes them last first, as one batch.
    VectorDraw->DeleteSelected();
}

void TFormMain::ActionDeleteObjectsExecute()
{
    DeleteSelectedObjects();
}

void TFormMain::TreeViewMainKeyUp(int Key)
{
    if (Key == Qt::Key_Delete)
        DeleteSelectedObjects();
}

void TFormMain::ScrollBoxDrawKeyDown(QObject *Sender, int Key)
{
    if (Key != Qt::Key_Delete)
        return;
    const bool fromSurface = Sender == m_frame->View() || Sender == ScrollBoxDraw ||
                             qobject_cast<PaintBoxItem *>(Sender) != nullptr;
    if (fromSurface)
        DeleteSelectedObjects();
}

void TFormMain::PopupMenuObjectPopup()
{
    if (VectorDraw != nullptr && VectorDraw->GetSelectedObjectCount() >= 2)
        VectorDraw->DeselectAll();
}

// ---- enabling, settings, zoom change, hint ----------------------------------------------------

void TFormMain::EnableTools(bool enable)
{
    for (QToolButton *button :
         {SpeedButtonAngle, SpeedButtonArrow, SpeedButtonBezier, SpeedButtonCircle,
          SpeedButtonDeleteNode, SpeedButtonEllipse, SpeedButtonInsertNode, SpeedButtonLine,
          SpeedButtonMagicWand, SpeedButtonPolygon, SpeedButtonPolyline, SpeedButtonRectangle,
          SpeedButtonRuler, SpeedButtonText, SpeedButtonBezierClosed, SpeedButtonDxf})
        button->setEnabled(enable);
    for (QAction *action :
         {ActionInsertAngle, ActionInsertBezier, ActionInsertBezierClosed, ActionInsertCircle,
          ActionInsertEllipse, ActionInsertLine, ActionInsertPolygon, ActionInsertPolyline,
          ActionInsertRectangle, ActionInsertRuler, ActionInsertText, ActionInsertDxf})
        action->setEnabled(enable);
}

void TFormMain::ApplySettings()
{
    const TVeltisSettings &settings = GlobalSettings();
    if (VectorDraw == nullptr)
        return;
    // The box's change handler makes its colour the document's.
    ComboColorBoxStroke->SetColor(settings.StrokeColor());
    ComboColorBoxStrokeChange();
    VectorDraw->SetFillColor(settings.FillColor());
    VectorDraw->SetLineThickness(settings.LineThickness());
    VectorDraw->SetMagicWandThreshold(static_cast<int>(settings.MagicWandThreshold()));
    VectorDraw->SetMarkerSize(settings.MarkerSize());
    VectorDraw->SetFontName(settings.FontName());
    VectorDraw->SetFontSize(settings.FontSize());
}

void TFormMain::SettingsChange(QObject *)
{
    ApplySettings();
}

void TFormMain::ZoomChange(QObject *)
{
    EnableTimer(TimerZoom);
}

void TFormMain::SetMarkerSize(float size)
{
    if (VectorDraw != nullptr)
        VectorDraw->SetMarkerSize(size);
}

void TFormMain::ApplicationHint(const QString &hint)
{
    QString text = hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1) : hint;
    if (text.isEmpty())
        text = BackgroundImageFileName;
    LabelHint->setText(text);
}

// ---- wiring -------------------------------------------------------------------------------------

void TFormMain::ConnectToolButtons()
{
    const auto onClick = [this](QToolButton *button, void (TFormMain::*handler)()) {
        connect(button, &QToolButton::clicked, this, ReportedHandler(this, handler));
    };
    onClick(SpeedButtonImage, &TFormMain::ActionLoadImageExecute);
    onClick(SpeedButtonRuler, &TFormMain::SpeedButtonRulerClick);
    onClick(SpeedButtonArrow, &TFormMain::SpeedButtonArrowClick);
    onClick(SpeedButtonLine, &TFormMain::SpeedButtonLineClick);
    onClick(SpeedButtonRectangle, &TFormMain::SpeedButtonRectangleClick);
    onClick(SpeedButtonEllipse, &TFormMain::SpeedButtonEllipseClick);
    onClick(SpeedButtonCircle, &TFormMain::ActionInsertCircleExecute);
    onClick(SpeedButtonPolygon, &TFormMain::SpeedButtonPolygonClick);
    onClick(SpeedButtonPolyline, &TFormMain::SpeedButtonPolylineClick);
    onClick(SpeedButtonAngle, &TFormMain::SpeedButtonAngleClick);
    onClick(SpeedButtonBezier, &TFormMain::SpeedButtonBezierClick);
    onClick(SpeedButtonBezierClosed, &TFormMain::SpeedButtonBezierClosedClick);
    onClick(SpeedButtonDxf, &TFormMain::ActionInsertDxfExecute);
    onClick(SpeedButtonText, &TFormMain::SpeedButtonTextClick);
    onClick(SpeedButtonMagicWand, &TFormMain::SpeedButtonMagicWandClick);
    onClick(SpeedButtonInsertNode, &TFormMain::SpeedButtonInsertNodeClick);
    onClick(SpeedButtonDeleteNode, &TFormMain::SpeedButtonDeleteNodeClick);
    connect(ComboColorBoxStroke, &ColorComboBox::ColorChanged, this,
            [this] { ComboColorBoxStrokeChange(); });
}
