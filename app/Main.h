#pragma once

#include "foundation/VeltisSettings.h"
#include "objects/KuVectorTypes.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

class ColorComboBox;
class DrawingScene;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QSlider;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class QDateTime;
class QImage;
class TFrameKuVectorBox;
class TKuObjectSettingsGlobal;
class TKuVectorDraw;
class TKuVectorObject;
class TSyncTrackBarEdit;

// The answer to "Do you want to delete the existing objects?" before the drawing gets a new
// picture or measurement. Deleted objects go only once the new one has really been read.
enum class TExistingObjects { Cancel, Keep, Delete };

// The main window: tool bar, drawing frame with the measurement document, object tree with the
// totals, status bar and the menus. It owns the document, the settings object and the zoom
// binder, and keeps tree, totals, tools and calibration in step with the document's events.
//
// Implementation by concern: Main.cpp (start-up and lifecycle), MainComponents.cpp (widgets,
// menus and actions), MainObjectTree.cpp (object tree, totals, document events), MainTools.cpp
// (tools and insert modes), MainZoom.cpp (zoom and view timers), MainFileCommands.cpp (File and
// Edit menus), MainDefaultRuler.cpp (Ruler menu), MainControlFile.cpp (control file and result
// output), MainDialogCommands.cpp (commands that open the program's dialogs).
class TFormMain : public QMainWindow, public IVeltisSettingsObserver {
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // ---- state ------------------------------------------------------------------------------
    TSyncTrackBarEdit *SyncZoom = nullptr;
    // The tree item of a newly inserted object is selected and expanded.
    bool SelectNewTreeItems = true;
    TKuVectorDraw *VectorDraw = nullptr;
    DrawingScene *ScrollBoxDraw = nullptr;
    TKuObjectSettingsGlobal *SettingsGlobal = nullptr;
    // The background picture's bytes as Base64 text, and its file name.
    QByteArray BackgroundImageData;
    QString BackgroundImageFileName;
    // The measurement has changes that were not saved.
    bool Modified = false;
    // Values of the control file named on the command line.
    QString ImageFile;
    QString SavePath;
    QString OutputImageFilenameFormat;
    QString OutputDataFilenameFormat;
    bool ShowSaveButton = false;
    // The program's printer; its document title is the program's caption.
    QPrinter *Printer() const { return m_printer.get(); }
    TFrameKuVectorBox *Frame() const { return m_frame; }

    // ---- start-up and lifecycle (Main.cpp) --------------------------------------------------
    void FormShow();
    void TimerStartTimer();
    void FormCloseQuery(bool &CanClose);
    void FormClose();
    void MenuItemExitClick();
    void SetInsertButtonHints(QToolButton *button);
    static double GetScreenScale();
    // A hint "short|long": the tooltip is the short part, the status bar shows the long part.
    static void SetHint(QWidget *widget, const QString &hint);
    static QString HintOf(const QWidget *widget);
    // Starts a one-shot timer unless it already runs, so a burst of starts fires once.
    static void EnableTimer(QTimer *timer);
    // Lets pending window messages run; a close asked for meanwhile waits until this returns.
    void LetPendingEventsRun();
    // Files dropped on the drawing: the first one is loaded as a measurement or a picture.
    void ScrollBoxDrawDragDrop(const QStringList &fileNames);

    // ---- object tree, totals and document events (MainObjectTree.cpp) -----------------------
    void AddTreeItem(TKuVectorObject *object);
    void UpdateTreeItem(TKuVectorObject *object);
    // Inside the tree's update bracket the totals are computed once, when the bracket closes.
    void UpdateTotals();
    // How often the totals have walked the tree so far, and the items they have visited.
    std::uint64_t TotalsWalks() const { return m_totalsWalks; }
    std::uint64_t TotalsItemsVisited() const { return m_totalsItemsVisited; }
    void RefreshAllObjects() override;
    void UpdateAllTreeItems();
    void ApplyCalibration();
    void VectorDrawObjectChanged(QObject *Sender);
    void VectorDrawObjectDataChanged(QObject *Sender);
    void VectorDrawObjectInserted(QObject *Sender);
    void VectorDrawObjectSelected(QObject *Sender);
    void VectorDrawObjectDeselected(QObject *Sender);
    void VectorDrawObjectDeleted(QObject *Sender);
    void VectorDrawInsertModeChanged(TKuVectorInsertMode vim);
    void VectorDrawScaleChanged(QObject *Sender);
    void TreeViewMainClick();
    void MenuItemPopupTreeViewExpandAllClick();
    void MenuItemPopupTreeViewCollapseAllClick();
    void ComboColorBoxStrokeChange();
    // The tree's update bracket: repaints wait until the outermost bracket closes, and so do
    // the removal of deleted objects' items, the items' selection and the totals, each done
    // once for all objects changed inside.
    void TreeBeginUpdate();
    void TreeEndUpdate();
    bool TreeInUpdate() const { return m_treeUpdateDepth > 0; }
    class TTreeUpdateGuard {
    public:
        explicit TTreeUpdateGuard(TFormMain *form) : m_form(form) { m_form->TreeBeginUpdate(); }
        ~TTreeUpdateGuard() { m_form->TreeEndUpdate(); }
        TTreeUpdateGuard(const TTreeUpdateGuard &) = delete;
        TTreeUpdateGuard &operator=(const TTreeUpdateGuard &) = delete;

    private:
        TFormMain *m_form;
    };
    // Whether the object's class is one whose nodes can be added and removed.
    static bool IsNodeEditable(const QObject *object);
    // Text input for a text object drawn with the mouse; false when the user cancels.
    bool AskObjectText(QString &text);
    // The DXF import for a drawing placed with the mouse; false when the user cancels.
    bool AskDxfPathData(QString &pathData);
    // The object of a top-level tree item, or null.
    TKuVectorObject *ObjectOfItem(const QTreeWidgetItem *item) const;
    static QTreeWidgetItem *ItemOfObject(const TKuVectorObject *object);

    // ---- tools and insert modes (MainTools.cpp) ---------------------------------------------
    void ActionNoneExecute();
    void ActionInsertLineExecute();
    void ActionInsertRectangleExecute();
    void ActionInsertEllipseExecute();
    void ActionInsertCircleExecute();
    void ActionInsertCircle2PExecute();
    void ActionInsertPolygonExecute();
    void ActionInsertPolylineExecute();
    void ActionInsertAngleExecute();
    void ActionInsertBezierExecute();
    void ActionInsertBezierClosedExecute();
    void ActionInsertTextExecute();
    void ActionInsertMagicWandExecute();
    void ActionAddPolygonNodeExecute();
    void ActionDeletePolygonNodeExecute();
    void ActionInsertRulerExecute();
    void ActionInsertDxfExecute();
    void SpeedButtonLineClick();
    void SpeedButtonRectangleClick();
    void SpeedButtonEllipseClick();
    void SpeedButtonPolygonClick();
    void SpeedButtonPolylineClick();
    void SpeedButtonAngleClick();
    void SpeedButtonBezierClick();
    void SpeedButtonBezierClosedClick();
    void SpeedButtonTextClick();
    void SpeedButtonMagicWandClick();
    void SpeedButtonArrowClick();
    void SpeedButtonInsertNodeClick();
    void SpeedButtonDeleteNodeClick();
    void SpeedButtonRulerClick();
    void SpeedButtonMouseDown(Qt::KeyboardModifiers Shift);
    void SpeedButtonHideMouseDown();
    void ActionDeleteObjectsExecute();
    void TreeViewMainKeyUp(int Key);
    // Delete on the drawing surface: the sender is the surface's view or scene, or a paint box.
    void ScrollBoxDrawKeyDown(QObject *Sender, int Key);
    void PopupMenuObjectPopup();
    void EnableTools(bool enable);
    void DeleteSelectedObjects();
    void ApplySettings();
    void SettingsChange(QObject *Sender);
    void ZoomChange(QObject *Sender);
    void ApplicationHint(const QString &hint);
    void SetMarkerSize(float size) override;
    bool ConfirmReplaceRuler();
    // Leaves multi-insert mode and shows the objects again when they were hidden.
    void LeaveMultiInsertAndShowObjects();
    // Whether the measurement objects are shown (the hide button hides them all).
    bool ObjectsVisible() const { return m_objectsVisible; }
    void SetObjectsVisible(bool visible);

    // ---- zoom and view timers (MainZoom.cpp) ------------------------------------------------
    void TimerZoomTimer();
    void TimerMaximizedTimer();
    void TimerFitImageTimer();
    void TimerMousePosTimer();
    void FormResize();
    void FormMouseWheel(int WheelDelta, bool &Handled);
    void FitImageToWindow();
    // Shows the mouse position given in screen coordinates in picture pixels.
    void ShowMousePosition(QPoint screenPosition);

    // ---- File and Edit menus (MainFileCommands.cpp) ------------------------------------------
    TExistingObjects ConfirmDeleteObjects();
    bool LoadImage(const QString &fileName, TExistingObjects existing = TExistingObjects::Keep);
    void LoadMeasurement(const QString &fileName,
                         TExistingObjects existing = TExistingObjects::Keep);
    bool SaveMeasurement(bool withImage);
    void SelectAllObjects();
    void ActionLoadImageExecute();
    void ActionLoadImageFromClipboardExecute();
    void ActionCreateImageExecute();
    void ActionSaveImageExecute();
    void ActionLoadMeasurementExecute();
    void ActionSaveMeasurementExecute();
    void ActionSaveMeasurementAndImageExecute();
    void MenuItemExportDataClick();
    void ActionCopyToClipboardExecute();
    void ActionPasteFromClipboardExecute();
    void ActionCutObjectsExecute();
    void ActionSelectAllExecute();
    void ActionBringToFrontExecute();
    void ActionSendToBackExecute();
    void MenuItemManualClick();

    // ---- Ruler menu (MainDefaultRuler.cpp) --------------------------------------------------
    void ActionShowRulerSettingsExecute();
    void MenuItemShowRulerClick();
    void MenuItemSaveRulerAsDefaultClick();
    void LoadDefaultRuler();

    // ---- control file and result output (MainControlFile.cpp) --------------------------------
    // The program's first command-line argument, read by the start-up as the control file.
    QString ControlFileArgument;
    void ReadControlFile();
    void ButtonSaveImageAndResultClick();

    // ---- commands that open dialogs (MainDialogCommands.cpp) --------------------------------
    void ActionShowObjectPropertiesExecute();
    void ActionProgramSettingsExecute();
    void RefreshPropertyEditor(TKuVectorObject *object);
    // Closes the property window when it shows.
    void ClosePropertyEditor();
    // A value still being typed in the property window counts as written.
    void EndPendingPropertyEntry();
    // The drawing is calibrated in a unit other than pixels.
    bool HasRealUnit() const;
    void CheckBoxUsePixelUnitChange();
    void MenuItemInfoClick();
    void MenuItemCreditsClick();
    void MenuItemCheckForUpdatesClick();
    void ActionShowCorrectDistortionExecute();
    void ActionPrintExecute();
    // The start-up's update check: true when a newer version exists.
    bool CheckForUpdate();
    void ShowAutoUpdate();

    // ==== file commands, control file and default ruler: helpers ============================
    // (MainFileCommands.cpp, MainControlFile.cpp, MainDefaultRuler.cpp)
    // A picture that could not be loaded or taken as the background; the system's reason, when
    // known, is shown as the detail.
    static void ReportPictureRefused(const QString &reason = QString());
    // The frame's new background picture drawn at the current zoom, with its size shown.
    void ShowBackgroundPicture();
    // Keeps a picture made by the program as Base64 text of its JPEG encoding, with its name.
    bool SetBackgroundImageData(const QImage &bitmap, const QString &name);
    // A picture on the clipboard, made fully opaque; false when there is none (or only text).
    static bool GetClipboardBitmap(QImage &bitmap);
    // The picture with every visible object, at the displayed size.
    QImage RenderDrawing() const;
    // The manual beside the program file (or in the shared data folder).
    static QString ManualFileName();
    // The control file named by a command-line argument.
    void ReadControlFile(const QString &argument);
    // A result file name: the first bracketed date-time format, "{N}" and "{E}" expanded.
    QString ExpandOutputFileName(const QString &pattern, const QString &source) const;
    static QString ExpandOutputFileName(const QString &pattern, const QString &source,
                                        const QDateTime &now);
    // A file name that stays inside its folder: no path delimiters, no control characters,
    // and not "." or "..".
    static QString SafeOutputFileName(const QString &name);
    static QString GetRulerFileName();
    // =========================================================================================

    // ==== perspective correction and DXF input: helpers (MainDialogCommands.cpp) ============
    // The corrected picture in the frame becomes the measured one, with a ruler along the
    // rectangle's bottom edge calibrated with its real width.
    void TakePerspectiveCorrectedPicture();
    // =========================================================================================

    // ---- components -------------------------------------------------------------------------
    QToolBar *ToolBarControls = nullptr;
    QToolButton *SpeedButtonImage = nullptr;
    QToolButton *SpeedButtonRuler = nullptr;
    QToolButton *SpeedButtonArrow = nullptr;
    QToolButton *SpeedButtonLine = nullptr;
    QToolButton *SpeedButtonRectangle = nullptr;
    QToolButton *SpeedButtonEllipse = nullptr;
    QToolButton *SpeedButtonCircle = nullptr;
    QToolButton *SpeedButtonPolygon = nullptr;
    QToolButton *SpeedButtonPolyline = nullptr;
    QToolButton *SpeedButtonAngle = nullptr;
    QToolButton *SpeedButtonBezier = nullptr;
    QToolButton *SpeedButtonBezierClosed = nullptr;
    QToolButton *SpeedButtonDxf = nullptr;
    QToolButton *SpeedButtonText = nullptr;
    QToolButton *SpeedButtonMagicWand = nullptr;
    QToolButton *SpeedButtonInsertNode = nullptr;
    QToolButton *SpeedButtonDeleteNode = nullptr;
    QToolButton *SpeedButtonHide = nullptr;
    QButtonGroup *SpeedButtonGroup1 = nullptr;
    ColorComboBox *ComboColorBoxStroke = nullptr;
    QLabel *LabelZoom = nullptr;
    QLineEdit *EditZoom = nullptr;
    QSlider *TrackBarZoom = nullptr;

    QSplitter *SplitterMain = nullptr;
    QWidget *PanelOI = nullptr;
    QWidget *RectangleTotal = nullptr;
    QLineEdit *EditTotalArea = nullptr;
    QLineEdit *EditObjectCount = nullptr;
    QTreeWidget *TreeViewMain = nullptr;

    QLabel *LabelCoordPixelX = nullptr;
    QLabel *LabelCoordPixelY = nullptr;
    QLabel *LabelImageWidth = nullptr;
    QLabel *LabelImageHeight = nullptr;
    QLabel *LabelHint = nullptr;
    QLabel *LabelVersion = nullptr;

    QToolBar *ToolBarSave = nullptr;
    QLineEdit *EditResultImageFileName = nullptr;
    QLineEdit *EditResultDataFileName = nullptr;
    QAbstractButton *ButtonSaveImageAndResult = nullptr;

    QMenu *MenuItemFile = nullptr;
    QMenu *MenuItemEdit = nullptr;
    QMenu *MenuItemObject = nullptr;
    QMenu *MenuItemRuler = nullptr;
    QMenu *MenuItemHelp = nullptr;
    QAction *MenuItemShowRuler = nullptr;
    QMenu *PopupMenuObject = nullptr;
    QMenu *PopupMenuDraw = nullptr;
    QMenu *PopupMenuTreeView = nullptr;

    QTimer *TimerStart = nullptr;
    QTimer *TimerMousePos = nullptr;
    QTimer *TimerMaximized = nullptr;
    QTimer *TimerFitImage = nullptr;
    QTimer *TimerZoom = nullptr;

    // Actions of ActionListMain.
    QActionGroup *ActionGroup1 = nullptr;
    QAction *ActionNone = nullptr;
    QAction *ActionInsertRuler = nullptr;
    QAction *ActionInsertLine = nullptr;
    QAction *ActionInsertRectangle = nullptr;
    QAction *ActionInsertEllipse = nullptr;
    QAction *ActionInsertCircle = nullptr;
    QAction *ActionInsertCircle2P = nullptr;
    QAction *ActionInsertPolygon = nullptr;
    QAction *ActionInsertPolyline = nullptr;
    QAction *ActionInsertAngle = nullptr;
    QAction *ActionInsertBezier = nullptr;
    QAction *ActionInsertBezierClosed = nullptr;
    QAction *ActionInsertDxf = nullptr;
    QAction *ActionInsertText = nullptr;
    QAction *ActionInsertMagicWand = nullptr;
    QAction *ActionAddPolygonNode = nullptr;
    QAction *ActionDeletePolygonNode = nullptr;
    QAction *ActionDeleteObjects = nullptr;
    QAction *ActionLoadImage = nullptr;
    QAction *ActionLoadImageFromClipboard = nullptr;
    QAction *ActionCreateImage = nullptr;
    QAction *ActionSaveImage = nullptr;
    QAction *ActionLoadMeasurement = nullptr;
    QAction *ActionSaveMeasurement = nullptr;
    QAction *ActionSaveMeasurementAndImage = nullptr;
    QAction *ActionCopyToClipboard = nullptr;
    QAction *ActionPasteFromClipboard = nullptr;
    QAction *ActionCutObjects = nullptr;
    QAction *ActionSelectAll = nullptr;
    QAction *ActionBringToFront = nullptr;
    QAction *ActionSendToBack = nullptr;
    QAction *ActionPrint = nullptr;
    QAction *ActionShowCorrectDistortion = nullptr;
    QAction *ActionProgramSettings = nullptr;
    QAction *ActionShowObjectProperties = nullptr;
    QAction *ActionShowRulerSettings = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // MainComponents.cpp
    void CreateComponents();
    void CreateToolBar();
    void CreateZoomControls();
    QToolButton *AddSpeedButton(const char *name, const char *hint, const char *iconName,
                                bool checkable, bool inGroup);
    void CreateObjectPanel();
    void CreateStatusBar();
    void CreateSaveToolBar();
    void CreateActions();
    QAction *AddAction(const char *name, const char *text, const char *category);
    void CreateMenus();
    void CreatePopupMenus();
    void CreateTimers();
    void ConnectToolButtons();
    void ConnectInput();
    bool DrawingInputEvent(QObject *watched, QEvent *event);
    bool TreeInputEvent(QObject *watched, QEvent *event);
    bool ButtonPressEvent(QObject *watched, QEvent *event);
    bool WheelEvent(QObject *watched, QEvent *event);

    // Main.cpp
    void CreateFrame();
    void CreateDocument();
    void ConnectDocumentEvents();
    void DisconnectDocumentEvents();
    void CreateSettings();

    // MainDialogCommands.cpp
    void AttachPixelUnitHandler(bool attach);
    void SetUpPixelUnitCheckBox();
    void ShowPropertyEditorLaidOut();

    // MainTools.cpp
    void ChooseTool(QToolButton *button, TKuVectorInsertMode mode);
    // The button that stays pressed for a tool, or null (the DXF tool, none).
    QToolButton *ButtonOfMode(TKuVectorInsertMode mode) const;

    TFrameKuVectorBox *m_frame = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    // An empty scene the view shows while the objects are hidden.
    DrawingScene *m_hiddenObjectsScene = nullptr;
    bool m_objectsVisible = true;
    bool m_closing = false;
    int m_treeUpdateDepth = 0;
    int m_pendingEventsDepth = 0;

    // MainObjectTree.cpp
    // What waits for the tree's outermost update bracket to close.
    struct TPendingTreeChanges {
        std::unordered_set<const QTreeWidgetItem *> RemovedItems; // of deleted objects, listed
        bool Selection = false; // objects were selected or deselected
        bool Totals = false;
    };
    void FinishTreeUpdate();
    void RemovePendingItems();
    // Removes the items that lie in the given top-level rows, each run of rows in one step.
    void RemoveItemRuns(const std::vector<std::pair<int, int>> &runs);
    // Gives the tree again the items that stay, in their order, expanded as they were.
    void KeepOnlyItems(const std::vector<QTreeWidgetItem *> &staying);
    void SelectItem(QTreeWidgetItem *item, bool selected);
    // Every object's item selected exactly when the object is; selected value rows stay.
    void SelectItemsOfSelectedObjects();
    bool AtMostOneObjectSelected() const;
    void ComputeTotals();
    // Lets the pending window messages run unless they did so just now.
    void LetPendingEventsRunNowAndThen();
    TPendingTreeChanges m_pendingTreeChanges;
    std::uint64_t m_totalsWalks = 0;
    std::uint64_t m_totalsItemsVisited = 0;
    QElapsedTimer m_sincePendingEvents;
    QMetaObject::Connection m_pixelUnitConnection;

    // ==== file commands, control file and default ruler =====================================
    // A new background picture, read whole before anything of the drawing changes.
    struct TNewPicture;
    std::optional<TNewPicture> ReadPicture(const QString &fileName);
    std::optional<TNewPicture> ReadPictureFile(const QString &fileName);
    std::optional<TNewPicture> ReadPdfPage(const QString &fileName);
    // The new picture becomes the background, then the objects go when the user said so.
    bool TakeNewPicture(const TNewPicture &picture, TExistingObjects existing);
    void TakeMadePicture(const QImage &bitmap, const QString &name, TExistingObjects existing);
    // The picture that the measurement being loaded carries, with its stored name.
    std::optional<TNewPicture> ReadEmbeddedPicture();
    // That picture (read now unless it has been already) as the background.
    void TakeEmbeddedPicture(std::optional<TNewPicture> &picture);
    bool SaveDrawingImage(const QString &fileName, const QByteArray &format,
                          QString &errorText) const;
    // =========================================================================================
};

// The program's main window; null before it is made and after it is gone.
extern TFormMain *FormMain;
