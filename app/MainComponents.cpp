// TFormMain: the widgets, menus, actions and timers of the window.
#include "app/Main.h"

#include "app/ColorComboBox.h"
#include "app/ReportedCommand.h"
#include "app/ToolIcons.h"
#include "platform/Translation.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int ToolBarControlsHeight = 48;
constexpr int ToolBarSaveHeight = 40;
constexpr int SpeedButtonSize = 40;
constexpr int SpeedButtonIconSize = 32;
constexpr int PanelOIWidth = 247;
constexpr int TrackBarZoomMin = -100;
constexpr int TrackBarZoomMax = 101;

QFrame *AddSeparator(QToolBar *toolBar)
{
    auto *line = new QFrame(toolBar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(5, SpeedButtonSize - 8);
    toolBar->addWidget(line);
    return line;
}

} // namespace

void TFormMain::CreateComponents()
{
    setWindowTitle(_("Korvan Veltis"));
    resize(1138, 660);
    setMinimumSize(600, 400);
    CreateActions();
    CreateToolBar();
    CreateObjectPanel();
    CreateStatusBar();
    CreateSaveToolBar();
    CreateMenus();
    CreatePopupMenus();
    CreateTimers();
}

QToolButton *TFormMain::AddSpeedButton(const char *name, const char *hint, const char *iconName,
                                       bool checkable, bool inGroup)
{
    auto *button = new QToolButton(ToolBarControls);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(SpeedButtonSize, SpeedButtonSize);
    button->setIconSize(QSize(SpeedButtonIconSize, SpeedButtonIconSize));
    button->setIcon(ToolIcon(iconName));
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    SetHint(button, hint[0] == '\0' ? QString() : _(hint));
    if (inGroup)
        SpeedButtonGroup1->addButton(button);
    if (!ToolBarControls->actions().isEmpty())
        AddSeparator(ToolBarControls);
    ToolBarControls->addWidget(button);
    return button;
}

void TFormMain::CreateToolBar()
{
    ToolBarControls = new QToolBar(this);
    ToolBarControls->setObjectName(QStringLiteral("ToolBarControls"));
    ToolBarControls->setMovable(false);
    ToolBarControls->setFloatable(false);
    ToolBarControls->setFixedHeight(ToolBarControlsHeight);
    ToolBarControls->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBarControls->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, ToolBarControls);

    SpeedButtonGroup1 = new QButtonGroup(this);
    SpeedButtonGroup1->setExclusive(true);
    SpeedButtonImage =
        AddSpeedButton("SpeedButtonImage", N_("Load Background Image"), "Image", false, false);
    SpeedButtonRuler = AddSpeedButton("SpeedButtonRuler", N_("Insert Ruler"), "Ruler", true, true);
    SpeedButtonArrow = AddSpeedButton("SpeedButtonArrow", N_("Select Object"), "Arrow", true, true);
    SpeedButtonLine = AddSpeedButton("SpeedButtonLine", N_("Insert Line"), "Line", true, true);
    SpeedButtonRectangle =
        AddSpeedButton("SpeedButtonRectangle", N_("Insert Rectangle"), "Rectangle", true, true);
    SpeedButtonEllipse =
        AddSpeedButton("SpeedButtonEllipse", N_("Insert Ellipse"), "Ellipse", true, true);
    SpeedButtonCircle =
        AddSpeedButton("SpeedButtonCircle", N_("Insert Circle"), "Circle", true, true);
    SpeedButtonPolygon =
        AddSpeedButton("SpeedButtonPolygon", N_("Insert Polygon"), "Polygon", true, true);
    SpeedButtonPolyline =
        AddSpeedButton("SpeedButtonPolyline", N_("Insert Polyline"), "Polyline", true, true);
    SpeedButtonAngle = AddSpeedButton("SpeedButtonAngle", N_("Insert Angle"), "Angle", true, true);
    SpeedButtonBezier =
        AddSpeedButton("SpeedButtonBezier", N_("Insert Curve"), "Bezier", true, true);
    SpeedButtonBezierClosed = AddSpeedButton("SpeedButtonBezierClosed", N_("Insert Closed Curve"),
                                             "BezierClosed", true, true);
    // In the group, but it never stays pressed.
    SpeedButtonDxf = AddSpeedButton("SpeedButtonDxf", "", "Dxf", false, true);
    SpeedButtonText =
        AddSpeedButton("SpeedButtonText", N_("Insert Text Object"), "Text", true, true);
    SpeedButtonMagicWand = AddSpeedButton("SpeedButtonMagicWand", N_("Insert Magic Wand Polygon"),
                                          "MagicWand", true, true);
    SpeedButtonInsertNode = AddSpeedButton("SpeedButtonInsertNode", N_("Add Node to Polygon"),
                                           "InsertNode", true, true);
    SpeedButtonDeleteNode = AddSpeedButton("SpeedButtonDeleteNode", N_("Remove Node from Polygon"),
                                           "DeleteNode", true, true);
    SpeedButtonHide =
        AddSpeedButton("SpeedButtonHide", N_("Hide/Show all Objects"), "Hide", true, false);
    SpeedButtonArrow->setChecked(true);
    SpeedButtonInsertNode->setEnabled(false);
    SpeedButtonDeleteNode->setEnabled(false);

    AddSeparator(ToolBarControls);
    ComboColorBoxStroke = new ColorComboBox(ToolBarControls);
    ComboColorBoxStroke->setObjectName(QStringLiteral("ComboColorBoxStroke"));
    ComboColorBoxStroke->setFixedWidth(118);
    ToolBarControls->addWidget(ComboColorBoxStroke);
    CreateZoomControls();
}

void TFormMain::CreateZoomControls()
{
    AddSeparator(ToolBarControls);
    auto *zoomArea = new QWidget(ToolBarControls);
    auto *layout = new QHBoxLayout(zoomArea);
    layout->setContentsMargins(4, 0, 4, 0);
    LabelZoom = new QLabel(_("Zoom"), zoomArea);
    EditZoom = new QLineEdit(QStringLiteral("100"), zoomArea);
    EditZoom->setObjectName(QStringLiteral("EditZoom"));
    EditZoom->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.]*")), EditZoom));
    EditZoom->setFixedWidth(64);
    EditZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHint(EditZoom, _("Set Zoom"));
    TrackBarZoom = new QSlider(Qt::Horizontal, zoomArea);
    TrackBarZoom->setObjectName(QStringLiteral("TrackBarZoom"));
    TrackBarZoom->setRange(TrackBarZoomMin, TrackBarZoomMax);
    TrackBarZoom->setValue(0);
    TrackBarZoom->setMinimumWidth(60);
    SetHint(TrackBarZoom, _("Set Zoom"));
    layout->addWidget(LabelZoom);
    layout->addWidget(EditZoom);
    layout->addWidget(TrackBarZoom, 1);
    ToolBarControls->addWidget(zoomArea);
}

void TFormMain::CreateObjectPanel()
{
    SplitterMain = new QSplitter(Qt::Horizontal, this);
    SplitterMain->setObjectName(QStringLiteral("SplitterMain"));
    SplitterMain->setChildrenCollapsible(false);
    setCentralWidget(SplitterMain);

    PanelOI = new QWidget(SplitterMain);
    PanelOI->setObjectName(QStringLiteral("PanelOI"));
    auto *panelLayout = new QVBoxLayout(PanelOI);
    panelLayout->setContentsMargins(2, 2, 2, 2);

    RectangleTotal = new QWidget(PanelOI);
    auto *totals = new QGridLayout(RectangleTotal);
    totals->setContentsMargins(4, 4, 4, 4);
    EditTotalArea = new QLineEdit(QStringLiteral("0"), RectangleTotal);
    EditObjectCount = new QLineEdit(QStringLiteral("0"), RectangleTotal);
    for (QLineEdit *edit : {EditTotalArea, EditObjectCount}) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    totals->addWidget(new QLabel(_("Total Area"), RectangleTotal), 0, 0);
    totals->addWidget(EditTotalArea, 0, 1);
    totals->addWidget(new QLabel(_("Object Count"), RectangleTotal), 1, 0);
    totals->addWidget(EditObjectCount, 1, 1);
    panelLayout->addWidget(RectangleTotal);

    TreeViewMain = new QTreeWidget(PanelOI);
    TreeViewMain->setObjectName(QStringLiteral("TreeViewMain"));
    TreeViewMain->setColumnCount(2);
    TreeViewMain->setHeaderHidden(true);
    TreeViewMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeViewMain->setAlternatingRowColors(true);
    // Every row is one line of the same font. With rows of one height the tree finds a row's
    // place without adding up the heights of all rows above it, as each change of an item's
    // selection asks it to.
    TreeViewMain->setUniformRowHeights(true);
    TreeViewMain->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeViewMain->header()->setStretchLastSection(false);
    TreeViewMain->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TreeViewMain->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    panelLayout->addWidget(TreeViewMain, 1);

    PanelOI->setMinimumWidth(120);
    SplitterMain->addWidget(PanelOI);
}

void TFormMain::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBarMain"));
    bar->setSizeGripEnabled(true);
    const auto addLabel = [bar](const QString &text, int width, int stretch) {
        auto *label = new QLabel(text, bar);
        if (width > 0)
            label->setMinimumWidth(width);
        bar->addWidget(label, stretch);
        return label;
    };
    addLabel(_("X:"), 0, 0);
    LabelCoordPixelX = addLabel(QString(), 60, 0);
    addLabel(_("Y:"), 0, 0);
    LabelCoordPixelY = addLabel(QString(), 60, 0);
    addLabel(_("W:"), 0, 0);
    LabelImageWidth = addLabel(QString(), 50, 0);
    SetHint(LabelImageWidth, _("Background Image Width"));
    addLabel(_("H:"), 0, 0);
    LabelImageHeight = addLabel(QString(), 50, 0);
    SetHint(LabelImageHeight, _("Background Image Height"));
    LabelHint = addLabel(QStringLiteral("   "), 0, 1);
    LabelVersion = new QLabel(bar);
    LabelVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelVersion->setStyleSheet(QStringLiteral("color: #404040;"));
    bar->addPermanentWidget(LabelVersion);
}

void TFormMain::CreateSaveToolBar()
{
    ToolBarSave = new QToolBar(this);
    ToolBarSave->setObjectName(QStringLiteral("ToolBarSave"));
    ToolBarSave->setMovable(false);
    ToolBarSave->setFloatable(false);
    ToolBarSave->setFixedHeight(ToolBarSaveHeight);
    addToolBar(Qt::BottomToolBarArea, ToolBarSave);
    EditResultImageFileName = new QLineEdit(ToolBarSave);
    EditResultDataFileName = new QLineEdit(ToolBarSave);
    for (QLineEdit *edit : {EditResultImageFileName, EditResultDataFileName}) {
        edit->setReadOnly(true);
        edit->setMinimumWidth(250);
        ToolBarSave->addWidget(edit);
    }
    auto *button = new QPushButton(_("Save result image and data"), ToolBarSave);
    ButtonSaveImageAndResult = button;
    ToolBarSave->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] { ButtonSaveImageAndResultClick(); });
}

QAction *TFormMain::AddAction(const char *name, const char *text, const char *category)
{
    auto *action = new QAction(_(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("Category", QString::fromLatin1(category));
    return action;
}

void TFormMain::CreateActions()
{
    ActionGroup1 = new QActionGroup(this);
    ActionGroup1->setExclusive(true);
    const auto tool = [this](const char *name, const char *text, bool checks, bool inGroup,
                             void (TFormMain::*handler)()) {
        QAction *action = AddAction(name, text, "Object");
        action->setCheckable(checks);
        if (inGroup)
            ActionGroup1->addAction(action);
        connect(action, &QAction::triggered, this, ReportedHandler(this, handler));
        return action;
    };
    ActionNone =
        tool("ActionNone", N_("Selection Mode"), true, true, &TFormMain::ActionNoneExecute);
    ActionNone->setChecked(true);
    ActionInsertRuler = tool("ActionInsertRuler", N_("Insert Ruler"), true, true,
                             &TFormMain::ActionInsertRulerExecute);
    ActionInsertLine = tool("ActionInsertLine", N_("Insert Line"), true, true,
                            &TFormMain::ActionInsertLineExecute);
    ActionInsertRectangle = tool("ActionInsertRectangle", N_("Insert Rectangle"), true, true,
                                 &TFormMain::ActionInsertRectangleExecute);
    ActionInsertEllipse = tool("ActionInsertEllipse", N_("Insert Ellipse"), true, true,
                               &TFormMain::ActionInsertEllipseExecute);
    ActionInsertCircle = tool("ActionInsertCircle", N_("Insert Circle"), true, true,
                              &TFormMain::ActionInsertCircleExecute);
    ActionInsertCircle2P = tool("ActionInsertCircle2P", N_("Insert Circle"), true, true,
                                &TFormMain::ActionInsertCircle2PExecute);
    ActionInsertPolygon = tool("ActionInsertPolygon", N_("Insert Polygon"), true, true,
                               &TFormMain::ActionInsertPolygonExecute);
    ActionInsertPolyline = tool("ActionInsertPolyline", N_("Insert Polyline"), true, true,
                                &TFormMain::ActionInsertPolylineExecute);
    ActionInsertAngle = tool("ActionInsertAngle", N_("Insert Angle"), true, true,
                             &TFormMain::ActionInsertAngleExecute);
    ActionInsertBezier = tool("ActionInsertBezier", N_("Insert Bezier"), true, true,
                              &TFormMain::ActionInsertBezierExecute);
    ActionInsertBezierClosed = tool("ActionInsertBezierClosed", "ActionInsertBezierClosed", false,
                                    false, &TFormMain::ActionInsertBezierClosedExecute);
    ActionInsertDxf =
        tool("ActionInsertDxf", "ActionInsertDxf", false, true, &TFormMain::ActionInsertDxfExecute);
    ActionInsertText = tool("ActionInsertText", N_("Insert Text"), true, true,
                            &TFormMain::ActionInsertTextExecute);
    ActionInsertMagicWand = tool("ActionInsertMagicWand", N_("Magic Wand Polygon"), true, true,
                                 &TFormMain::ActionInsertMagicWandExecute);
    ActionAddPolygonNode = tool("ActionAddPolygonNode", N_("Add Polygon Node"), true, true,
                                &TFormMain::ActionAddPolygonNodeExecute);
    ActionDeletePolygonNode = tool("ActionDeletePolygonNode", N_("Delete Polygon Node"), true, true,
                                   &TFormMain::ActionDeletePolygonNodeExecute);
    ActionDeleteObjects = tool("ActionDeleteObjects", N_("Delete"), false, false,
                               &TFormMain::ActionDeleteObjectsExecute);

    const auto command = [this](const char *name, const char *text, const char *category,
                                void (TFormMain::*handler)(), QKeySequence shortcut = {}) {
        QAction *action = AddAction(name, text, category);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, ReportedHandler(this, handler));
        return action;
    };
    ActionLoadImage = command("ActionLoadImage", N_("Load Image ..."), "File",
                              &TFormMain::ActionLoadImageExecute);
    ActionLoadImageFromClipboard =
        command("ActionLoadImageFromClipboard", N_("Load Image From Clipboard"), "File",
                &TFormMain::ActionLoadImageFromClipboardExecute);
    ActionCreateImage = command("ActionCreateImage", N_("Create Image ..."), "File",
                                &TFormMain::ActionCreateImageExecute);
    ActionSaveImage = command("ActionSaveImage", N_("Save Image ..."), "File",
                              &TFormMain::ActionSaveImageExecute);
    ActionLoadMeasurement = command("ActionLoadMeasurement", N_("Load Measurement ..."), "File",
                                    &TFormMain::ActionLoadMeasurementExecute);
    ActionSaveMeasurement = command("ActionSaveMeasurement", N_("Save Measurement ..."), "File",
                                    &TFormMain::ActionSaveMeasurementExecute);
    ActionSaveMeasurementAndImage =
        command("ActionSaveMeasurementAndImage", N_("Save Measurement and Image ..."), "File",
                &TFormMain::ActionSaveMeasurementAndImageExecute);
    ActionCopyToClipboard =
        command("ActionCopyToClipboard", N_("Copy"), "Edit",
                &TFormMain::ActionCopyToClipboardExecute, QKeySequence(Qt::CTRL | Qt::Key_C));
    ActionPasteFromClipboard =
        command("ActionPasteFromClipboard", N_("Paste"), "Edit",
                &TFormMain::ActionPasteFromClipboardExecute, QKeySequence(Qt::CTRL | Qt::Key_V));
    ActionCutObjects =
        command("ActionCutObjects", N_("Cut"), "Object", &TFormMain::ActionCutObjectsExecute);
    ActionSelectAll =
        command("ActionSelectAll", N_("Select all"), "Object", &TFormMain::ActionSelectAllExecute,
                QKeySequence(Qt::CTRL | Qt::Key_A));
    ActionBringToFront = command("ActionBringToFront", N_("Bring to Front"), "Edit",
                                 &TFormMain::ActionBringToFrontExecute);
    ActionSendToBack = command("ActionSendToBack", N_("Send to Back"), "Edit",
                               &TFormMain::ActionSendToBackExecute);
    ActionPrint = command("ActionPrint", N_("Print ..."), "File", &TFormMain::ActionPrintExecute,
                          QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionShowCorrectDistortion =
        command("ActionShowCorrectDistortion", N_("Correct Distortion ..."), "File",
                &TFormMain::ActionShowCorrectDistortionExecute);
    ActionProgramSettings = command("ActionProgramSettings", N_("Settings ..."), "File",
                                    &TFormMain::ActionProgramSettingsExecute);
    ActionShowObjectProperties = command("ActionShowObjectProperties", N_("Properties"), "Edit",
                                         &TFormMain::ActionShowObjectPropertiesExecute);
    ActionShowRulerSettings = command("ActionShowRulerSettings", N_("Ruler Settings ..."), "Ruler",
                                      &TFormMain::ActionShowRulerSettingsExecute);
    // The shortcuts work wherever the focus is in the window.
    addActions({ActionCopyToClipboard, ActionPasteFromClipboard, ActionSelectAll, ActionPrint});
}

void TFormMain::CreateMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto item = [this](QMenu *menu, const char *text, void (TFormMain::*handler)()) {
        QAction *action = menu->addAction(_(text));
        connect(action, &QAction::triggered, this, ReportedHandler(this, handler));
        return action;
    };

    MenuItemFile = bar->addMenu(_("File"));
    MenuItemFile->addActions(
        {ActionLoadImage, ActionLoadImageFromClipboard, ActionCreateImage, ActionSaveImage});
    MenuItemFile->addSeparator();
    MenuItemFile->addActions(
        {ActionLoadMeasurement, ActionSaveMeasurement, ActionSaveMeasurementAndImage});
    item(MenuItemFile, N_("Export Data ..."), &TFormMain::MenuItemExportDataClick);
    MenuItemFile->addSeparator();
    MenuItemFile->addAction(ActionPrint);
    MenuItemFile->addSeparator();
    MenuItemFile->addActions({ActionShowCorrectDistortion, ActionProgramSettings});
    MenuItemFile->addSeparator();
    item(MenuItemFile, N_("Exit"), &TFormMain::MenuItemExitClick);

    MenuItemEdit = bar->addMenu(_("Edit"));
    MenuItemEdit->addActions(
        {ActionCopyToClipboard, ActionPasteFromClipboard, ActionCutObjects, ActionDeleteObjects});
    MenuItemEdit->addSeparator();
    MenuItemEdit->addAction(ActionSelectAll);
    MenuItemEdit->addSeparator();
    MenuItemEdit->addActions({ActionBringToFront, ActionSendToBack});
    MenuItemEdit->addSeparator();
    MenuItemEdit->addAction(ActionShowObjectProperties);

    MenuItemObject = bar->addMenu(_("Object"));
    QMenu *insert = MenuItemObject->addMenu(_("Insert"));
    insert->addActions({ActionInsertLine, ActionInsertRectangle, ActionInsertEllipse,
                        ActionInsertCircle2P, ActionInsertPolygon, ActionInsertAngle,
                        ActionInsertBezier, ActionInsertText, ActionInsertMagicWand});
    insert->addAction(_("Square"));
    insert->addAction(_("Insert Polygon Node"));
    insert->addAction(_("Delete Polygon Node"));
    MenuItemObject->addAction(ActionDeleteObjects);
    MenuItemObject->setEnabled(false);
    MenuItemObject->menuAction()->setVisible(false);

    MenuItemRuler = bar->addMenu(_("Ruler"));
    MenuItemRuler->addAction(ActionShowRulerSettings);
    MenuItemShowRuler = item(MenuItemRuler, N_("Show Ruler"), &TFormMain::MenuItemShowRulerClick);
    MenuItemShowRuler->setCheckable(true);
    MenuItemShowRuler->setChecked(true);
    item(MenuItemRuler, N_("Save as Default"), &TFormMain::MenuItemSaveRulerAsDefaultClick);

    MenuItemHelp = bar->addMenu(_("Help"));
    item(MenuItemHelp, N_("Info ..."), &TFormMain::MenuItemInfoClick);
    item(MenuItemHelp, N_("Check for Updates ..."), &TFormMain::MenuItemCheckForUpdatesClick);
    item(MenuItemHelp, N_("Credits ..."), &TFormMain::MenuItemCreditsClick);
    item(MenuItemHelp, N_("Manual ..."), &TFormMain::MenuItemManualClick);
}

void TFormMain::CreatePopupMenus()
{
    PopupMenuDraw = new QMenu(this);
    PopupMenuDraw->addActions({ActionCutObjects, ActionCopyToClipboard, ActionPasteFromClipboard,
                               ActionDeleteObjects, ActionSelectAll});
    PopupMenuDraw->addSeparator();
    PopupMenuDraw->addAction(ActionProgramSettings);

    PopupMenuObject = new QMenu(this);
    PopupMenuObject->addActions(
        {ActionCutObjects, ActionCopyToClipboard, ActionPasteFromClipboard, ActionDeleteObjects});
    PopupMenuObject->addSeparator();
    PopupMenuObject->addAction(ActionShowObjectProperties);
    PopupMenuObject->addSeparator();
    PopupMenuObject->addActions({ActionBringToFront, ActionSendToBack});
    connect(PopupMenuObject, &QMenu::aboutToShow, this, [this] { PopupMenuObjectPopup(); });

    PopupMenuTreeView = new QMenu(this);
    QAction *expand = PopupMenuTreeView->addAction(_("Expand All"));
    connect(expand, &QAction::triggered, this, [this] { MenuItemPopupTreeViewExpandAllClick(); });
    QAction *collapse = PopupMenuTreeView->addAction(_("Collapse All"));
    connect(collapse, &QAction::triggered, this,
            [this] { MenuItemPopupTreeViewCollapseAllClick(); });
    PopupMenuTreeView->addSeparator();
    PopupMenuTreeView->addAction(ActionShowObjectProperties);
    connect(TreeViewMain, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        PopupMenuTreeView->popup(TreeViewMain->viewport()->mapToGlobal(at));
    });
}

void TFormMain::CreateTimers()
{
    const auto timer = [this](int interval, bool singleShot, void (TFormMain::*handler)()) {
        auto *made = new QTimer(this);
        made->setInterval(interval);
        made->setSingleShot(singleShot);
        connect(made, &QTimer::timeout, this, ReportedHandler(this, handler));
        return made;
    };
    TimerStart = timer(1, true, &TFormMain::TimerStartTimer);
    TimerMousePos = timer(100, false, &TFormMain::TimerMousePosTimer);
    TimerMaximized = timer(10, true, &TFormMain::TimerMaximizedTimer);
    TimerFitImage = timer(500, true, &TFormMain::TimerFitImageTimer);
    TimerZoom = timer(10, true, &TFormMain::TimerZoomTimer);
    TimerMousePos->start();
}
