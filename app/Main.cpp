// TFormMain: construction, the start-up work once the window shows, dropped files, the close
// prompt and the teardown.
#include "app/Main.h"

#include "app/ColorComboBox.h"
#include "app/EventHook.h"
#include "app/ReportedCommand.h"
#include "app/SyncTrackBarEdit.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "geometry/QMessage.h"
#include "platform/DrawingScene.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

#include <string>

TFormMain *FormMain = nullptr;

namespace {

constexpr int PanelOIWidth = 247;

// The region library's notices appear in the program's plain message box.
void ShowRegionLibraryMessage(const std::string &message)
{
    Modal().ShowMessage(QGuiApplication::applicationDisplayName(), QString::fromStdString(message),
                        TModalIcon::None);
}

} // namespace

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent)
{
    FormMain = this;
    setObjectName(QStringLiteral("FormMain"));
    SetQMessageHandler(ShowRegionLibraryMessage);
    CreateComponents();
    for (QToolButton *button :
         {SpeedButtonLine, SpeedButtonAngle, SpeedButtonBezier, SpeedButtonBezierClosed,
          SpeedButtonDxf, SpeedButtonCircle, SpeedButtonEllipse, SpeedButtonMagicWand,
          SpeedButtonPolygon, SpeedButtonPolyline, SpeedButtonRectangle, SpeedButtonText})
        SetInsertButtonHints(button);
    CreateFrame();
    ToolBarSave->hide();
    CreateDocument();
    ConnectToolButtons();
    ConnectInput();
    CreateSettings();
    LabelVersion->setText(_("Version") + " " + GetVersionInfo(QString(), 2));
    LoadFormPlacement(this);
    try {
        m_frame->UpdateContentSize();
    } catch (...) {
        // The window opens regardless; the next resize lays the frame out again.
    }
    m_printer = std::make_unique<QPrinter>();
    m_printer->setDocName(_("Korvan Veltis"));
    SyncZoom = new TSyncTrackBarEdit(TrackBarZoom, EditZoom, true, true);
    SyncZoom->setParent(this);
    SyncZoom->OnChange = [this](QObject *sender) { ZoomChange(sender); };
    SelectNewTreeItems = true;
    VectorDraw->MultiInsertMode = false;
    BackgroundImageData.clear();
    BackgroundImageFileName.clear();
    Modified = false;
    EnableTools(false);
    // Fully built: the settings may now refresh the window.
    GlobalSettings().SetObserver(this);
}

TFormMain::~TFormMain()
{
    // The hooks call into this window; the child widgets destroyed after this body still send
    // them events.
    qDeleteAll(findChildren<TEventHook *>(Qt::FindDirectChildrenOnly));
    GlobalSettings().SetObserver(nullptr);
    if (VectorDraw != nullptr) {
        DisconnectDocumentEvents();
        delete VectorDraw;
        VectorDraw = nullptr;
    }
    delete SettingsGlobal;
    SettingsGlobal = nullptr;
    if (FormMain == this) {
        FormMain = nullptr;
        SetQMessageHandler(nullptr);
    }
}

void TFormMain::CreateFrame()
{
    m_frame = new TFrameKuVectorBox(SplitterMain);
    m_frame->setObjectName(QStringLiteral("FrameKuVectorBox%1").arg(1000));
    m_frame->MakeMainFrame();
    SplitterMain->insertWidget(0, m_frame);
    SplitterMain->setStretchFactor(0, 1);
    SplitterMain->setStretchFactor(1, 0);
    SplitterMain->setSizes({width() - PanelOIWidth, PanelOIWidth});
    ScrollBoxDraw = m_frame->ScrollBoxDraw();
    m_hiddenObjectsScene = new DrawingScene(this);
}

void TFormMain::CreateDocument()
{
    VectorDraw = new TKuVectorDraw(ScrollBoxDraw, m_frame->RectangleDrawMain());
    VectorDraw->SetStrokeColor(ComboColorBoxStroke->Color());
    ConnectDocumentEvents();
    VectorDraw->SetScreenScale(GetScreenScale());
    m_frame->View()->setFocusPolicy(Qt::StrongFocus);
}

void TFormMain::ConnectDocumentEvents()
{
    VectorDraw->OnObjectChanged = [this](QObject *sender) { VectorDrawObjectChanged(sender); };
    VectorDraw->OnObjectDataChanged = [this](QObject *sender) {
        VectorDrawObjectDataChanged(sender);
    };
    VectorDraw->OnObjectInserted = [this](QObject *sender) { VectorDrawObjectInserted(sender); };
    VectorDraw->OnObjectSelected = [this](QObject *sender) { VectorDrawObjectSelected(sender); };
    VectorDraw->OnObjectDeselected = [this](QObject *sender) {
        VectorDrawObjectDeselected(sender);
    };
    VectorDraw->OnObjectDeleted = [this](QObject *sender) { VectorDrawObjectDeleted(sender); };
    VectorDraw->OnInsertModeChanged = [this](TKuVectorInsertMode vim) {
        VectorDrawInsertModeChanged(vim);
    };
    VectorDraw->OnScaleChanged = [this](QObject *sender) { VectorDrawScaleChanged(sender); };
}

void TFormMain::DisconnectDocumentEvents()
{
    VectorDraw->OnObjectChanged = nullptr;
    VectorDraw->OnObjectDataChanged = nullptr;
    VectorDraw->OnObjectInserted = nullptr;
    VectorDraw->OnObjectSelected = nullptr;
    VectorDraw->OnObjectDeselected = nullptr;
    VectorDraw->OnObjectDeleted = nullptr;
    VectorDraw->OnInsertModeChanged = nullptr;
    VectorDraw->OnScaleChanged = nullptr;
}

void TFormMain::CreateSettings()
{
    SettingsGlobal = new TKuObjectSettingsGlobal();
    ApplySettings();
    SettingsGlobal->OnChange = [this](QObject *sender) { SettingsChange(sender); };
}

void TFormMain::SetHint(QWidget *widget, const QString &hint)
{
    widget->setProperty("Hint", hint);
    widget->setToolTip(hint.section(QLatin1Char('|'), 0, 0).trimmed());
    widget->setStatusTip(
        hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1).trimmed() : hint);
}

QString TFormMain::HintOf(const QWidget *widget)
{
    return widget->property("Hint").toString();
}

void TFormMain::SetInsertButtonHints(QToolButton *button)
{
    const QString hint = HintOf(button);
    // A button without a hint of its own gets the advice alone, with no empty part before it.
    QStringList longParts{hint, _("Ctrl + Click for Multi Insert Mode")};
    longParts.removeAll(QString());
    SetHint(button, hint + " | " + longParts.join(", "));
}

double TFormMain::GetScreenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void TFormMain::EnableTimer(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

// ---- events of the window -------------------------------------------------------------------

bool TFormMain::event(QEvent *event)
{
    // The status bar keeps its labels; the long part of a hint goes to LabelHint.
    if (event->type() == QEvent::StatusTip) {
        ApplicationHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormMain::LetPendingEventsRun()
{
    ++m_pendingEventsDepth;
    QApplication::processEvents();
    --m_pendingEventsDepth;
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The command that let the events run still uses the document: close after it.
    if (m_pendingEventsDepth > 0) {
        event->ignore();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // A save that fails by an exception keeps the window open with its measurement.
    bool canClose = false;
    RunReportedCommand([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFormMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// ---- lifecycle --------------------------------------------------------------------------------

void TFormMain::FormShow()
{
    TimerStart->start();
}

void TFormMain::TimerStartTimer()
{
    TimerStart->stop();
    if (VectorDraw == nullptr)
        return;
    VectorDraw->BackgroundBitmap = &m_frame->BackgroundBitmap();
    m_frame->SetZoom(SyncZoom->GetValue());
    if (GlobalSettings().CheckUpdates() && CheckForUpdate())
        ShowAutoUpdate();
    ReadControlFile();
}

void TFormMain::FormCloseQuery(bool &CanClose)
{
    CanClose = false;
    EndPendingPropertyEntry();
    if (Modified && VectorDraw != nullptr && VectorDraw->GetObjectCount() > 0) {
        ClosePropertyEditor();
        switch (Modal().AskYesNoCancel(_("Confirm"),
                                       _("Do you want to save the measurement changes?"),
                                       TModalIcon::Question, TModalAnswer::No)) {
        case TModalAnswer::Yes:
            CanClose = SaveMeasurement(true);
            break;
        case TModalAnswer::No:
            CanClose = true;
            break;
        default:
            break;
        }
        return;
    }
    CanClose = true;
}

void TFormMain::FormClose()
{
    TWaitCursorGuard busy;
    m_closing = true;
    for (QTimer *timer : {TimerStart, TimerMousePos, TimerMaximized, TimerFitImage, TimerZoom})
        timer->stop();
    try {
        SaveFormPlacement(this);
    } catch (...) {
        // The window closes regardless.
    }
    if (SettingsGlobal != nullptr) {
        try {
            SettingsGlobal->SaveSettingsFile();
        } catch (...) {
        }
        delete SettingsGlobal;
        SettingsGlobal = nullptr;
    }
    if (VectorDraw != nullptr) {
        DisconnectDocumentEvents();
        delete VectorDraw;
        VectorDraw = nullptr;
    }
    // The items point to the objects just deleted.
    TreeViewMain->clear();
}

void TFormMain::MenuItemExitClick()
{
    close();
}

void TFormMain::ScrollBoxDrawDragDrop(const QStringList &fileNames)
{
    if (fileNames.isEmpty() || VectorDraw == nullptr)
        return;
    raise();
    RunReportedCommand([&] {
        const TExistingObjects existing = ConfirmDeleteObjects();
        if (existing == TExistingObjects::Cancel)
            return;
        const QString &first = fileNames.first();
        if (QFileInfo(first).suffix().toLower() == QLatin1String("zlt"))
            LoadMeasurement(first, existing);
        else if (LoadImage(first, existing))
            EnableTools(true);
    });
    EnableTimer(TimerZoom);
}

// ---- mouse, keys and drops ------------------------------------------------------------------

void TFormMain::ConnectInput()
{
    auto *drawing = new TEventHook(this, [this](QObject *watched, QEvent *event) {
        return DrawingInputEvent(watched, event);
    });
    QGraphicsView *view = m_frame->View();
    drawing->Watch(view);
    drawing->Watch(view->viewport());
    drawing->Watch(m_frame->RectangleCenter());
    view->viewport()->setAcceptDrops(true);
    m_frame->RectangleCenter()->setAcceptDrops(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](QPoint at) {
        // Objects open their own menu; the free surface opens PopupMenuDraw.
        if (ScrollBoxDraw->itemAt(view->mapToScene(at), view->transform()) == nullptr)
            PopupMenuDraw->popup(view->viewport()->mapToGlobal(at));
    });

    auto *tree = new TEventHook(
        this, [this](QObject *watched, QEvent *event) { return TreeInputEvent(watched, event); });
    tree->Watch(TreeViewMain);
    tree->Watch(TreeViewMain->viewport());

    auto *buttons = new TEventHook(
        this, [this](QObject *watched, QEvent *event) { return ButtonPressEvent(watched, event); });
    for (QToolButton *button :
         {SpeedButtonLine, SpeedButtonRectangle, SpeedButtonEllipse, SpeedButtonCircle,
          SpeedButtonPolygon, SpeedButtonPolyline, SpeedButtonAngle, SpeedButtonBezier,
          SpeedButtonBezierClosed, SpeedButtonDxf, SpeedButtonText, SpeedButtonMagicWand,
          SpeedButtonHide})
        buttons->Watch(button);

    // Every wheel turn over the window steps the zoom, whatever lies under the mouse.
    auto *wheel = new TEventHook(
        this, [this](QObject *watched, QEvent *event) { return WheelEvent(watched, event); });
    wheel->Watch(qApp);
}

bool TFormMain::DrawingInputEvent(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_frame->View())
            ScrollBoxDrawKeyDown(watched, static_cast<QKeyEvent *>(event)->key());
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        drag->setDropAction(Qt::LinkAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        QStringList fileNames;
        if (drop->mimeData() != nullptr)
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    fileNames << url.toLocalFile();
        drop->acceptProposedAction();
        ScrollBoxDrawDragDrop(fileNames);
        return true;
    }
    default:
        return false;
    }
}

bool TFormMain::TreeInputEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched == TreeViewMain)
        TreeViewMainKeyUp(static_cast<QKeyEvent *>(event)->key());
    else if (event->type() == QEvent::MouseButtonRelease && watched == TreeViewMain->viewport())
        TreeViewMainClick();
    return false;
}

bool TFormMain::ButtonPressEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    if (watched == SpeedButtonHide)
        SpeedButtonHideMouseDown();
    else
        SpeedButtonMouseDown(static_cast<QMouseEvent *>(event)->modifiers());
    return false;
}

bool TFormMain::WheelEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || m_closing)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
    if (delta == 0)
        return false;
    bool handled = false;
    FormMouseWheel(delta, handled);
    return handled;
}
