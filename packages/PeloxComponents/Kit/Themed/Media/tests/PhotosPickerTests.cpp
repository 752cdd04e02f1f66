// The photos picker: the label's looks, the selection limit, and the loads
// (off the UI thread, with a generation: the latest selection's photos win,
// the loading state ends with the latest load, each image stays with its
// bytes; unreadable, empty and oversized files are left out).
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"

#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Each test gets a fresh temporary folder, which is removed with its files when the fixture is
// destroyed. File names can therefore repeat between tests.
class ThemedPhotosPickerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The file closes when `file` goes out of scope on return, so its bytes are written out before
    // the caller hands the path to a load. Empty `bytes` still create a file, of length zero.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The solid colour survives PNG encoding unchanged, so tests can compare pixels exactly. A
    // larger `size` makes the file slower to decode.
    QString writePng(const QString& name, const QColor& colour, QSize size = {6, 4}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return writeFile(name, bytes);
    }

    // Waits for the latest selection's load only, because an older load does not end the loading
    // state. It succeeds at once when nothing is loading, so the tests check `isLoading` or the
    // resulting photos as well.
    static bool waitForLoad(ThemedPhotosPickerViewModel& viewModel) {
        return Testing::waitUntil([&] { return !viewModel.isLoading(); });
    }

    QTemporaryDir folder;
};

TEST(ThemedPhotosPicker, TheLabelFollowsVariantAndSize) {
    const ResolvedTheme theme = resolvedAreaTheme();
    const ThemedPhotosPickerModel model = ThemedPhotosPickerModel::single(QStringLiteral("Choose"));
    const auto primary = themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::primary(), model, false);
    EXPECT_EQ(primary.foreground, areaOnButton);
    EXPECT_EQ(primary.background.backgroundColor, areaButtonPrimary);
    EXPECT_FALSE(primary.background.borderColor);
    EXPECT_FALSE(primary.fillsWidth);
    EXPECT_EQ(primary.minHeight, 44);
    const auto ghost = themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::ghost(), model, false);
    EXPECT_EQ(ghost.background.backgroundColor.alpha(), 0);
    // Asserted, not just expected, because the next lines dereference the optional colour.
    ASSERT_TRUE(ghost.background.borderColor);
    // rgb() leaves alpha out, so the hue is compared here and the opacity of 0.3 separately below,
    // with a tolerance because QColor stores channels as integers.
    EXPECT_EQ(ghost.background.borderColor->rgb(), areaColor(ColorRole::brandPrimary).rgb());
    EXPECT_NEAR(ghost.background.borderColor->alphaF(), 0.3, 0.01);
    const auto secondary = themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::secondary(), model, false);
    EXPECT_EQ(secondary.background.borderColor, areaSeparator);
    EXPECT_FALSE(themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::tertiary(), model, false).background.borderColor);
    // The last argument says a load is under way, which is what turns on the progress display; the
    // other calls pass false.
    const auto large = themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::large(), model, true);
    EXPECT_TRUE(large.fillsWidth);
    EXPECT_TRUE(large.showsProgress);
    EXPECT_EQ(large.minHeight, 52);
    EXPECT_EQ(large.padding, QMarginsF(24, 14, 24, 14));
    EXPECT_EQ(large.background.shape.cornerRadius, 12);
    EXPECT_EQ(themedPhotosPickerLook(theme, ThemedPhotosPickerTheme::attachment(), model, false).icon, QStringLiteral("paperclip"));

    // The limit keeps paths from the front, so the order in which the files were picked decides
    // which survive.
    EXPECT_EQ(limitPhotoSelection({"a", "b", "c"}, 1), QStringList{"a"});
    EXPECT_EQ(limitPhotoSelection({"a", "b", "c"}, std::nullopt).size(), 3);
    EXPECT_EQ(limitPhotoSelection({"a", "b", "c"}, 0).size(), 3) << "no limit below 1";
    EXPECT_EQ(photosPickerNameFilters(ThemedPhotosPickerModel::videos(3, {})).size(), 1);
}

// Six paths go in and three photos come out: the missing, empty and oversized files vanish, while
// the rest keep their selection order.
TEST_F(ThemedPhotosPickerTest, PhotosKeepTheirImagesAndBadFilesAreLeftOut) {
    ThemedPhotosPickerViewModel viewModel(ThemedPhotosPickerModel::multiple(5, QStringLiteral("Pick")));
    // Set before the selection, since selecting starts the load. The 8192-byte file is twice this
    // cap, and the tiny PNGs stay below it.
    viewModel.setMaxBytes(4096);
    const QString red = writePng(QStringLiteral("red.png"), Qt::red);
    // The name ends in .png but the content is plain text, so it can be read and yet not decoded.
    const QString text = writeFile(QStringLiteral("notes.png"), "not an image at all");
    const QString empty = writeFile(QStringLiteral("empty.png"), {});
    const QString huge = writeFile(QStringLiteral("huge.png"), QByteArray(8192, 'x'));
    const QString blue = writePng(QStringLiteral("blue.png"), Qt::blue);
    viewModel.setSelectedItems({text, red, folder.filePath(QStringLiteral("missing.png")), empty, huge, blue});
    EXPECT_TRUE(viewModel.isLoading());
    ASSERT_TRUE(waitForLoad(viewModel));
    // This refers to the view model's own list, so it shows the photos of the current selection
    // and would change with a new one.
    const QList<PickedPhoto>& photos = viewModel.selectedPhotos();
    ASSERT_EQ(photos.size(), 3);
    EXPECT_EQ(photos[0].path, text);
    EXPECT_FALSE(photos[0].image) << "bytes that do not decode keep their entry without an image";
    EXPECT_EQ(photos[1].path, red);
    ASSERT_TRUE(photos[1].image);
    EXPECT_EQ(photos[1].image->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(photos[2].image->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(viewModel.selectedPhotosData().size(), 3);
    // The text file has bytes but no image, so the two lists do not line up by index: the first
    // image belongs to the second photo. Use `selectedPhotos` to pair them.
    EXPECT_EQ(viewModel.selectedImages().size(), 2);
}

TEST_F(ThemedPhotosPickerTest, TheLatestSelectionWinsAndEndsTheLoadingState) {
    ThemedPhotosPickerViewModel viewModel(ThemedPhotosPickerModel::multiple(std::nullopt, QStringLiteral("Pick")));
    // The first selection is slow to read (many large files); the second is
    // one small file and usually finishes first.
    QStringList slow;
    // Each image has 810,000 pixels to decode against 24 for the quick one, and there are twelve
    // of them.
    for (int index = 0; index < 12; ++index) {
        slow.append(writePng(QStringLiteral("slow%1.png").arg(index), Qt::red, {900, 900}));
    }
    const QString quick = writePng(QStringLiteral("quick.png"), Qt::green);
    QSignalSpy loads(&viewModel, &ThemedPhotosPickerViewModel::photosLoaded);
    viewModel.setSelectedItems(slow);
    // Follows the first selection with no events handled in between, so both loads are outstanding
    // together and the generation has to decide which one publishes.
    viewModel.setSelectedItems({quick});
    EXPECT_TRUE(viewModel.isLoading());
    ASSERT_TRUE(waitForLoad(viewModel));
    ASSERT_EQ(viewModel.selectedPhotos().size(), 1);
    EXPECT_EQ(viewModel.selectedPhotos()[0].path, quick);
    // The older load ends too, later, and is dropped.
    QThreadPool::globalInstance()->waitForDone();
    // The order matters: first the worker threads finish, then the event loop delivers whatever
    // they posted to this thread. Without this step a late result could go unseen by the checks
    // below.
    QCoreApplication::processEvents();
    // Two selections, one signal: the superseded load announces nothing.
    EXPECT_EQ(loads.count(), 1);
    ASSERT_EQ(viewModel.selectedPhotos().size(), 1);
    EXPECT_EQ(viewModel.selectedPhotos()[0].path, quick);
    EXPECT_FALSE(viewModel.isLoading());

    // An empty selection empties the photos without a load, and ends one
    // under way.
    viewModel.setSelectedItems(slow);
    EXPECT_TRUE(viewModel.isLoading());
    viewModel.setSelectedItems({});
    // Checked without a wait, so the empty selection has to end the loading state inside the call
    // itself.
    EXPECT_FALSE(viewModel.isLoading());
    EXPECT_TRUE(viewModel.selectedPhotos().isEmpty());
    // The dropped load may still be running. Letting it finish and checking again shows that it
    // cannot refill the emptied list.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel.selectedPhotos().isEmpty());

    viewModel.setSelectedItems({quick});
    ASSERT_TRUE(waitForLoad(viewModel));
    viewModel.clearSelection();
    EXPECT_TRUE(viewModel.selectedItems().isEmpty());
    EXPECT_TRUE(viewModel.selectedPhotos().isEmpty());
}

// Replaces the file dialog with a function that answers at once, so a click reaches the view model
// before mouseClick returns.
TEST_F(ThemedPhotosPickerTest, ClickingAsksTheChooserAndKeepsTheLimit) {
    QWidget root;
    setTheme(&root, areaTheme());
    const QString first = writePng(QStringLiteral("one.png"), Qt::red);
    const QString second = writePng(QStringLiteral("two.png"), Qt::blue);
    int asked = 0;
    QStringList answer{first, second};
    // Captures by reference, so changing `answer` later changes what the next click receives. It
    // returns two paths although the model allows one, leaving the trimming to the picker.
    auto chooser = [&](QWidget*, const ThemedPhotosPickerModel& model, std::function<void(QStringList)> done) {
        ++asked;
        EXPECT_EQ(model.maxSelectionCount, 1);
        done(answer);
    };
    // The root widget owns both the view model and the picker and deletes them at the end of the
    // test.
    auto* viewModel = ThemedPhotosPickerViewModel::single(QStringLiteral("Choose Photo"), &root);
    auto* picker = new ThemedPhotosPicker(viewModel, ThemedPhotosPickerTheme::default_(), chooser, &root);
    root.show();
    QTest::mouseClick(picker, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(viewModel->selectedItems(), QStringList{first});
    ASSERT_TRUE(waitForLoad(*viewModel));
    EXPECT_EQ(viewModel->selectedImages().size(), 1);
    // Cancelling keeps the selection.
    answer.clear();
    // An empty answer means the dialog was cancelled. It must not reach the view model as an empty
    // selection, which would clear the photos.
    QTest::mouseClick(picker, Qt::LeftButton);
    EXPECT_EQ(viewModel->selectedItems(), QStringList{first});
}

} // namespace
