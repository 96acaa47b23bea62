// The window against hostile files: special files as a flight, one file named
// by two options, full disks under the live files and the screenshot, and
// texts from files and names that look like markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include "app/files/flight_recorder.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/views/stability_window.h"
#include "tests/app/window_fixture.h"
#include "timer/hr_timer.h"

namespace airlark::testing {
namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// What the user sees of a label or a box: its text as written, not as markup.
bool ShownAsText(Qt::TextFormat format, const QString& text)
{
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
}

// The program itself, its exit status and standard error; killed at the bound.
struct Ran {
    int status = -1;
    std::string err;
};

Ran Program(const std::vector<std::string>& args, const std::string& dir, const std::function<void()>& inChild = {},
            int boundMs = 120'000)
{
    const std::string errPath = dir + "/program-err";
    std::vector<char*> argv{const_cast<char*>(AIRLARK_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (inChild) inChild();
        ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        ::execv(AIRLARK_EXE, argv.data());
        ::_exit(127);
    }
    int raw = 0;
    for (int waited = 0; ::waitpid(pid, &raw, WNOHANG) == 0; waited += 10) {
        if (waited > boundMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            break;
        }
        ::usleep(10'000);
    }
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(errPath)};
}

class HostileFilesTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        OpenMainWindow();
    }
    std::string Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }
    FlightRecorder& recorder() { return main_->recorder(); }

    // Messages shown meanwhile, each closed again: file dialogs get `choose`.
    struct Shown {
        QString text;
        bool asText;
    };
    std::vector<Shown> Answering(const QString& choose, const std::function<void()>& act)
    {
        std::vector<Shown> shown;
        QTimer poll;
        int polls = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog that will not go (its answer refused) fails the test, never hangs it.
            if (modal && ++polls > 500) {
                ADD_FAILURE() << "a dialog stayed open: " << modal->windowTitle().toStdString();
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
                return;
            }
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The whole path typed, as a user may: it does not wait for the
                // dialog's folder listing, which a busy machine delays.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(choose);
                else
                    dialog->selectFile(choose);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.push_back({box->text(), ShownAsText(box->textFormat(), box->text())});
                box->close();
            }
        });
        poll.start(20);
        act();
        return shown;
    }

    QTemporaryDir dir_;
};

// A device, a FIFO, a directory as the flight: refused at once, nothing read,
// the flight untouched (/dev/zero used to read until memory ran out, a FIFO
// to hang in open()).
TEST_F(HostileFilesTest, SpecialFilesAsTheFlightAreRefusedWithoutReading)
{
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Click(Button(1));
    for (int i = 0; i < 5; ++i) form().TimerTick();
    const std::int64_t ticks = recorder().TicksRun();
    ::alarm(60);  // a hang ends the test program instead of the suite
    for (const std::string& path : {std::string("/dev/zero"), fifo, dir_.path().toStdString()}) {
        SCOPED_TRACE(path);
        const QString error = recorder().ReplayFile(QString::fromStdString(path));
        EXPECT_TRUE(error.contains(QStringLiteral("не обычный файл"))) << error.toStdString();
        EXPECT_FALSE(recorder().Replaying());
        EXPECT_EQ(recorder().TicksRun(), ticks);
    }
    ::alarm(0);
}

// A flight's line and a model's name that look like HTML are shown as they
// are written, in the open-flight dialog, the model menu's message and the
// stability window's reference heading.
TEST_F(HostileFilesTest, TextsFromFilesAndNamesAreShownAsText)
{
    const std::string flight = Path("flight.txt");
    Write(flight, "<h1>REPLAY_OK</h1><!-- Button1\n");
    const std::vector<Shown> opened = Answering(QString::fromStdString(flight),
                                                [&] { Find<QAction>(QStringLiteral("actionOpenFlight"))->trigger(); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].text.contains(QStringLiteral("<h1>REPLAY_OK</h1>"))) << opened[0].text.toStdString();
    EXPECT_TRUE(opened[0].asText) << opened[0].text.toStdString();

    auto* models = &main_->models();
    const std::string bad = Path("<b>BAD<b>.json");
    Write(bad, "{}");
    const std::vector<Shown> told = Answering({}, [&] { models->Open(QString::fromStdString(bad)); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("<b>BAD<b>"))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].asText) << told[0].text.toStdString();

    models::Model named = *ModelMenu::BuiltIn(1);
    named.name = "<h1><font color=red>INJECTED</font></h1>";
    main_->findChild<QAction*>("actionStability")->trigger();
    main_->stability().Compare(named);
    int labels = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLabel* label : top->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("INJECTED"))) {
                ++labels;
                EXPECT_TRUE(ShownAsText(label->textFormat(), label->text())) << label->objectName().toStdString();
            }
    EXPECT_GE(labels, 1);
}

// A full disk under --trace-out and --record: the user is told what happened
// in the language shown, and the file ends on a whole row.
TEST_F(HostileFilesTest, FullDiskUnderTheLiveFilesIsToldAndEndsOnAWholeRow)
{
    const auto message = [this] {
        QString text;
        for (QMessageBox* box : main_->findChildren<QMessageBox*>())
            if (box->isVisible()) {
                text = box->text();
                box->close();
            }
        return text;
    };
    ASSERT_EQ(recorder().RecordTo(QStringLiteral("/dev/full")), QString());
    EXPECT_TRUE(message().contains(QStringLiteral("на устройстве не осталось места")));

    // A file size limit: the write that crosses it is cut, the next refused (EFBIG).
    const std::string rows = Path("rows.tsv");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 20'000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ASSERT_EQ(recorder().TraceTo(QString::fromStdString(rows)), QString());
    Click(Button(1));
    QString told;
    for (int i = 0; i < 1000 && told.isEmpty(); ++i) {
        form().TimerTick();
        told = message();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(told.contains(QStringLiteral("файл слишком велик"))) << told.toStdString();
    const std::string written = Slurp(rows);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n');
    // Each row whole: as many tabs as the header has.
    const auto tabs = [](std::string_view row) { return std::count(row.begin(), row.end(), '\t'); };
    const std::size_t headerEnd = written.find('\n');
    const auto columns = tabs(std::string_view(written).substr(0, headerEnd));
    for (std::size_t at = headerEnd + 1; at < written.size();) {
        const std::size_t end = written.find('\n', at);
        EXPECT_EQ(tabs(std::string_view(written).substr(at, end - at)), columns);
        at = end + 1;
    }
}

// Two options naming one file are refused before any file is touched, by
// the file itself (another spelling, a link) or, for a new file, by its path.
TEST(HostileCommandLine, OneFileForTwoOptionsIsRefusedBeforeAnyIsTouched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path().toStdString();
    const std::string flight = "0 Button1\n10 ScrollBar6 -20\n";
    Write(d + "/fl.txt", flight);
    ASSERT_EQ(::symlink((d + "/fl.txt").c_str(), (d + "/link.txt").c_str()), 0);
    struct Row {
        std::vector<std::string> args;
        const char* says;
    };
    const Row rows[] = {
        {{"--record", d + "/fl.txt", "--replay", d + "/fl.txt"}, "--record and --replay name the same file"},
        {{"--trace-out", d + "/fl.txt", "--replay", d + "/./fl.txt"}, "--trace-out and --replay name the same file"},
        {{"--record", d + "/new.txt", "--trace-out", d + "/sub/../new.txt"}, "--record and --trace-out"},
        {{"--replay", d + "/link.txt", "--record", d + "/fl.txt"}, "--record and --replay"},
        {{"--screenshot", d + "/fl.txt", "--replay", d + "/fl.txt"}, "--replay and --screenshot"},
    };
    for (const Row& r : rows) {
        std::string line;
        for (const std::string& a : r.args) line += a + ' ';
        SCOPED_TRACE(line);
        std::vector<std::string> args = r.args;
        args.push_back("--fresh");
        const Ran run = Program(args, d, {}, 30'000);  // unrefused, the window would stay up
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
        EXPECT_EQ(Slurp(d + "/fl.txt"), flight);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(d + "/new.txt")));
    }
}

// An XFLR5 plane on the command line opens before the window shows: what it
// could not keep is told once the window is up, never in the screenshot's way.
TEST(HostileScreenshot, APlaneAtStartSaysWhatItCouldNotKeep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path().toStdString();
    const Ran run =
        Program({"--fresh", "--screenshot", d + "/shot.png", AIRLARK_XFLR5_DIR "/swept.xml"}, d, {}, 30'000);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("XFLR5"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("wing.span_mm 3200"), std::string::npos) << run.err;
    EXPECT_GT(Slurp(d + "/shot.png").size(), 1000u);
}

// A screenshot that cannot be written whole leaves the old file as it was.
TEST(HostileScreenshot, FullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string d = dir.path().toStdString();
    const std::string old = "an older picture, kept";
    Write(d + "/shot.png", old);
    const Ran run = Program({"--screenshot", d + "/shot.png"}, d, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4096;  // far below the picture's size
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(Slurp(d + "/shot.png"), old);
}

}  // namespace
}  // namespace airlark::testing
