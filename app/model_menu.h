// The model actions of the "Файл" menu: open, save, save as, the recent
// models, the built-in models, back to the design default, and pinning the
// current model as the reference to compare with (or forgetting it). A model reaches the
// controls only through the Cockpit (models::ApplyModel), like any other hand.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "model.h"

class QAction;
class QMenu;

namespace airlark {

class MainWindow;

// Writes a model file whole or not at all (QSaveFile): on a fault the old
// file survives. Returns the fault's text, empty on success.
QString WriteModelFile(const QString& path, const models::Model& model);

class ModelMenu : public QObject {
    Q_OBJECT
public:
    // Adds the actions to the window's "Файл" menu, before "Выход".
    explicit ModelMenu(MainWindow& window);

    // Loads and applies a model file; a fault is reported and changes nothing.
    bool Open(const QString& path);
    bool OpenBuiltIn(std::size_t index);
    // Writes the current model whole or not at all (QSaveFile); a fault is
    // reported and the old file survives. Names the model after the file.
    bool SaveAs(const QString& path);
    // The design default, with the bare caption.
    void ResetToDesign();
    // Keeps the current model as the reference for the stability window.
    void Pin();

    // The model the bars show now, with the name and description it came with.
    models::Model Current() const;
    // The file Save writes to; empty for a built-in model or none.
    const QString& path() const { return path_; }
    // Whether a model was loaded or saved: its name then stands in the caption.
    bool named() const { return named_; }
    const std::optional<models::Model>& pinned() const { return pinned_; }
    const QStringList& recent() const { return recent_; }

    // For the remembered settings: brings back a model without reading a file.
    void Restore(const models::Model& model, const QString& path, bool named);
    void SetRecent(const QStringList& paths);
    void SetPinned(std::optional<models::Model> model);

    // A built-in model from the program's resources (kBuiltInModels).
    static std::optional<models::Model> BuiltIn(std::size_t index);

    // Faults end here; a message box unless a test catches them.
    std::function<void(const QString& message)> report;

    // A short text of figures for a built-in model (its static margin),
    // shown at the right of its menu entry; asked once, when the menu first
    // opens. Set by the part that knows the analysis; unset, nothing shows.
    std::function<QString(const models::Model& model)> figuresOf;

signals:
    void pinnedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString Filter();  // of the file dialogs
    void BuildActions();
    void Retranslate();  // the texts in the language shown now
    void FillRecentMenu();
    static QString EntryText(const models::Model& m);  // without the figures, in the language shown
    void ShowFigures();
    void OpenDialog();
    void Save();
    void SaveAsDialog();
    void Use(const models::Model& model, const QString& path);
    void Remember(const QString& path);
    void ShowCaption();

    MainWindow& window_;
    QString caption_;       // the design's caption, "Airlark v1.6.3"
    std::string name_;      // of the current model
    std::string description_;
    std::string nameEn_;    // their English forms; empty: none
    std::string descriptionEn_;
    QString path_;
    bool named_ = false;
    std::optional<models::Model> pinned_;
    QStringList recent_;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* reset_ = nullptr;
    QAction* pin_ = nullptr;
    QAction* unpin_ = nullptr;  // enabled while a model is pinned
    QMenu* recentMenu_ = nullptr;
    QMenu* builtInMenu_ = nullptr;
    std::vector<std::pair<QAction*, models::Model>> builtIns_;
    bool figuresShown_ = false;
};

}  // namespace airlark
