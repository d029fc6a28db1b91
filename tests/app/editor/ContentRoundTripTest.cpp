// Every stock content file loads into a document and writes back to its very bytes, and
// `packyard edit --resave` on the stock content changes nothing.

#include <gtest/gtest.h>

#include "app/editor/ContentDocument.h"
#include "app/editor/ContentLibrary.h"
#include "app/editor/ContentResave.h"
#include "tests/app/editor/EditorFixture.h"

namespace {

TEST(ContentRoundTrip, EveryStockFileWritesBackToItsBytes) {
    const ContentLibrary library = ContentLibrary::Read(StockContent());
    ASSERT_TRUE(library.ReadErrors().empty());
    ASSERT_GT(library.Files().size(), 0u);
    for (const engine::ContentFile& file : library.Files()) {
        std::string error;
        const std::unique_ptr<ContentDocument> doc = ContentDocument::Parse(file.path, file.text, error);
        ASSERT_TRUE(doc) << error;
        EXPECT_EQ(doc->Text(), file.text)
            << file.path << " is not in the editor's layout; run packyard edit --resave";
    }
}

TEST(ContentRoundTrip, ResaveOfTheStockContentWritesNothing) {
    TempFolder temp;
    const auto content = CopyStockContent(temp);
    RegisterContentTypes();
    const ResaveResult result = ResaveContentFolder(content);
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(result.rewritten.empty());
    EXPECT_EQ(result.unchanged, ContentLibrary::Read(content).Files().size());
}

}  // namespace
