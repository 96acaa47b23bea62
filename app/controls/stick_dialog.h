// "Пульт и джойстик": the devices, their raw axes and buttons live, the
// mapping of axes and buttons to the controls, the calibration steps, and a
// test area showing what the sticks make of the throttle and the elevator.
// Every change is stored and acts at once; the model keeps flying meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "input/stick_mapping.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

namespace airlark {

namespace input {
struct Device;
}
class StickControl;

class StickDialog : public QDialog {
    Q_OBJECT
public:
    explicit StickDialog(StickControl& sticks, QWidget* parent = nullptr);

    // Takes in the devices' present readings; a timer does it while shown.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The widgets of one stick's mapping.
    struct AxisRow {
        QComboBox* axis = nullptr;
        QCheckBox* invert = nullptr;
        QComboBox* kind = nullptr;  // the throttle's only
        QSpinBox* deadBand = nullptr;
        QSpinBox* expo = nullptr;  // the elevator's only
        QSpinBox* rate = nullptr;  // the elevator's only
    };

    QWidget* BuildDevices(QWidget*& raw);  // raw: the live axes and buttons
    QWidget* BuildMapping();
    QWidget* BuildCalibration();
    QWidget* BuildTest();
    AxisRow BuildAxisRow(QGridLayout* grid, int row, const QString& caption, bool throttle);

    const input::Device* Selected() const;
    void ListDevices();
    void Select(std::int32_t id);
    void ShowMapping();
    void MappingEdited();
    void Store();
    void CalibrationStep();
    void ShowLive(const input::Device& d);
    // What the model gets from the device, if one is chosen; nothing as if live without.
    void ShowTest(const input::Device* d);
    void Tell(const QString& text);

    StickControl& sticks_;
    QTimer refresh_;
    std::uint64_t generation_ = ~std::uint64_t(0);
    std::int32_t deviceId_ = -1;
    input::StickMapping mapping_;
    bool showing_ = false;  // widgets being set from mapping_: no edits

    enum class Step { Off, Centre, Travel };
    Step step_ = Step::Off;
    std::vector<input::Calibration> seen_;  // per axis, during the steps

    QListWidget* devices_ = nullptr;
    QGridLayout* axesGrid_ = nullptr;
    std::vector<QProgressBar*> axisBars_;
    std::vector<QLabel*> axisValues_;
    QLabel* buttonsLit_ = nullptr;
    AxisRow throttle_, elevator_;
    QComboBox* startPauseButton_ = nullptr;
    QComboBox* stopButton_ = nullptr;
    QLabel* stepText_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    QPushButton* cancelStep_ = nullptr;
    QProgressBar* throttleOut_ = nullptr;
    QProgressBar* elevatorOut_ = nullptr;
    QLabel* startPauseLamp_ = nullptr;
    QLabel* stopLamp_ = nullptr;
    QLabel* testNote_ = nullptr;
    QWidget* testBox_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* mappingBox_ = nullptr;
    QWidget* calibrationBox_ = nullptr;
};

}  // namespace airlark
