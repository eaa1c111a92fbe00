// "Export Chart...": the file names proposed, the three file types written
// and read back, and the refusals that leave no file.

#include "chart_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>

#include "main_window.h"
#include "pdf_print_prompts.h"

namespace roz {
namespace {

// The macro is a string literal, joined with the slash at compile time; tests append relative
// paths directly.
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");

TEST(ChartExportNamesTest, TypesAndProposedNames) {
    const struct {
        const char* path;
        ChartFileType type;
    } types[] = {
        {"a.png", ChartFileType::Png},    {"/x/b.SVG", ChartFileType::Svg},
        {"c.Pdf", ChartFileType::Pdf},    {"d.jpg", ChartFileType::Unknown},
        {"png", ChartFileType::Unknown},  {"/x.png/e", ChartFileType::Unknown},
        {".png", ChartFileType::Unknown},
    };
    // The type comes from the extension of the last path part, in either case. A dot in a folder
    // name ("/x.png/e"), a name without a dot ("png") and a bare ".png" without a name before it
    // give Unknown.
    for (const auto& t : types)
        EXPECT_EQ(ChartFileTypeOf(t.path), t.type) << t.path;

    // The scenario's extension is dropped and the year appears in pyramid names but not in totals.
    // The dot in the folder "/my.data" must not be taken for an extension, or "plain" would be cut
    // off.
    EXPECT_EQ(ProposedChartFileName("/data/two.roz", true, 1995), "/data/two-pyramid-1995.png");
    EXPECT_EQ(ProposedChartFileName("/data/two.roz", false, 1995), "/data/two-totals.png");
    EXPECT_EQ(ProposedChartFileName("noname.roz", true, 2025), "noname-pyramid-2025.png");
    EXPECT_EQ(ProposedChartFileName("/my.data/plain", false, 0), "/my.data/plain-totals.png");
    EXPECT_EQ(ProposedComponentsChartFileName("/data/two.roz"), "/data/two-components.png");
    EXPECT_EQ(ProposedComponentsChartFileName("/my.data/plain"), "/my.data/plain-components.png");
}

// Gives each test its own window, prompts and temporary folder. The members' order matters:
// window_ is declared last, so it is destroyed first, while the prompts and the folder still
// exist.
class ChartExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        window_.StartUp(kData);
    }
    void TearDown() override {
        // Clears the changed state before close(), so that closing has no unsaved changes to ask
        // about.
        window_.Document().MarkSaved();
        window_.close();
    }
    void Open() {
        ASSERT_TRUE(window_.Commands().OpenPath((kData + "examples/four-regions.roz").toStdString()));
    }
    QAction* ExportAction() { return window_.findChild<QAction*>(QStringLiteral("FileExportChart")); }
    QToolButton* Button(const char* name) { return window_.findChild<QToolButton*>(QLatin1String(name)); }
    QString Export(const QString& name) {
        const QString path = dir_.filePath(name);
        // The answer must be queued before the command runs, because the command asks for the path
        // while it runs. The path is returned whether or not a file was written, so refusals can
        // be checked with it too.
        prompts_.files.push_back(path);
        window_.OnFileExportChart();
        return path;
    }

    QTemporaryDir dir_;
    test::PdfPrintPrompts prompts_;
    MainWindow window_;
};

TEST_F(ChartExportTest, EnabledLikePrint) {
    ASSERT_NE(ExportAction(), nullptr);
    EXPECT_EQ(ExportAction()->text(), "Export &Chart...");
    EXPECT_FALSE(ExportAction()->isEnabled());
    window_.OnFileExportChart();  // before a scenario: nothing asked
    EXPECT_TRUE(prompts_.saveRequests.empty());
    Open();
    EXPECT_TRUE(ExportAction()->isEnabled());
    Button("ButtonE2")->click();  // results view
    EXPECT_FALSE(ExportAction()->isEnabled());
    Button("ButtonE2")->click();  // graph view
    EXPECT_TRUE(ExportAction()->isEnabled());
}

TEST_F(ChartExportTest, EachTypeWrittenAndReadBack) {
    Open();
    const QString png = Export(QStringLiteral("pyramid.png"));
    ASSERT_EQ(prompts_.saveRequests.size(), 1u);
    // Used just until the next Export, which adds another request to the list and could move this
    // one.
    const FileDialogRequest& request = prompts_.saveRequests[0];
    EXPECT_EQ(request.Title, "Export Chart");
    EXPECT_TRUE(request.Filter.startsWith("PNG Picture (*.png)"));
    EXPECT_EQ(QFileInfo(request.ProposedPath).fileName(), "four-regions-pyramid-1990.png");
    EXPECT_EQ(QFileInfo(request.ProposedPath).absolutePath(),
              QFileInfo(kData + "examples").absoluteFilePath());
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    if (!qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
        picture.save(
            QDir(qEnvironmentVariable("ROZ_SCREENSHOT_DIR")).filePath(QStringLiteral("export_pyramid.png")));
    // The chart's area without the widget's frame. The PNG has twice its width and height, so 600
    // by 400 on screen becomes 1200 by 800, while the SVG keeps the size itself as its view box.
    const QSize screen = window_.findChild<QWidget*>(QStringLiteral("ROZPicture"))->contentsRect().size();
    EXPECT_EQ(picture.size(), screen * 2);
    EXPECT_TRUE(prompts_.messages.empty());

    const QString svg = Export(QStringLiteral("pyramid.svg"));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), screen);  // drawn at the size on screen

    Button("ButtonE1")->click();  // the total population graph
    const QString pdf = Export(QStringLiteral("totals.pdf"));
    // The proposal follows the graph now shown and still ends in .png, although the last file
    // written was an SVG.
    EXPECT_EQ(QFileInfo(prompts_.saveRequests.back().ProposedPath).fileName(), "four-regions-totals.png");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The page count is checked where pdfinfo is installed; elsewhere the signature above is the
    // whole test of the PDF.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        EXPECT_TRUE(
            QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    }
    EXPECT_TRUE(prompts_.messages.empty());
    // Exporting reads the document and must not mark it as changed.
    EXPECT_FALSE(window_.Document().Changed());
}

TEST_F(ChartExportTest, RefusedWritesLeaveNoFile) {
    Open();
    // A folder that does not exist, and a type the command cannot write.
    const QString missing = dir_.filePath(QStringLiteral("no such folder/chart.png"));
    // Queued by hand and not through Export, which would work too, to keep the missing folder's
    // full path in view.
    prompts_.files.push_back(missing);
    window_.OnFileExportChart();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    // The recorded text begins with the box's title and a slash, so this checks the title.
    EXPECT_TRUE(prompts_.messages[0].startsWith("Export Chart / "));
    EXPECT_FALSE(QFile::exists(missing));

    const QString jpeg = Export(QStringLiteral("chart.jpg"));
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_TRUE(prompts_.messages[1].contains(".png, .svg or .pdf"));
    EXPECT_FALSE(QFile::exists(jpeg));
    // Looks at the folder as a whole, so a partial file left under another visible name would fail
    // as well.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    // Cancelling the dialog writes nothing and says nothing.
    prompts_.files.push_back(std::nullopt);
    window_.OnFileExportChart();
    // Still the two refusals from above: the cancelled dialog added no message.
    EXPECT_EQ(prompts_.messages.size(), 2u);
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace roz
