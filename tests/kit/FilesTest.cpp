#include "kit/util/Files.h"

#include <sys/resource.h>

#include <csignal>

#include "KitTest.h"
#include "engine/image/Image.h"
#include "engine/scene/Node.h"
#include "kit/net/ImageDownloader.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

/// Makes every write past a size fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class WritableFiles : public KitTest {
protected:
    std::ptrdiff_t fileCount() const { return std::distance(std::filesystem::directory_iterator(m_data.path()), {}); }
};

TEST_F(WritableFiles, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    ASSERT_TRUE(vtutils::saveFile("slot.sav", asBytes("old")));
    bool saved = true;
    {
        const FileSizeLimit limit(1000);
        saved = vtutils::saveFile("slot.sav", Bytes(5000, 'x'));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(vtutils::loadFile("slot.sav"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(WritableFiles, EmptyMissingAndForeignFilesGiveNothing) {
    m_data.write("empty", "");
    m_data.write("folder/file", "text");
    for (const char* name : {"empty", "missing", "folder", "folder/file", ""}) EXPECT_FALSE(vtutils::loadFile(name));
    EXPECT_TRUE(vtutils::bExistFile(vtutils::writableFilePath("empty")));
    EXPECT_FALSE(vtutils::bExistFile(vtutils::writableFilePath("folder")));
}

class Downloads : public WritableFiles {
protected:
    Downloads() {
        m_server.serve("/icon", std::string(asText(encodePng(solidImage(50, 20, {255, 0, 0, 255})))));
        m_node->setContentSize({100, 10});
    }
    ~Downloads() override { ImageDownloader::destroy(); }

    LoopbackServer m_server;
    const std::string m_url = m_server.url("/icon");
    RefPtr<Node> m_node = Node::create();
};

TEST_F(Downloads, EachImageLandsInItsOwnNodeAndIsFetchedOnlyOnce) {
    const RefPtr<Node> other = Node::create();
    EXPECT_TRUE(ImageDownloader::SendHttpRequest(m_url, m_node, "a.png"));
    EXPECT_TRUE(ImageDownloader::SendHttpRequest(m_url, other, "b.png", {.position = {5, 6}, .anchor = {1, 1}}));
    finishRequests();
    EXPECT_EQ(std::set(m_log.begin(), m_log.end()), (std::set<std::string>{"a.png", "b.png"}));
    ASSERT_EQ(m_node->getChildren().size(), 1U);
    ASSERT_EQ(other->getChildren().size(), 1U);
    EXPECT_EQ(m_node->getChildren()[0]->getBoundingBox(), Rect(0, 0, 100, 10));
    EXPECT_EQ(other->getChildren()[0]->getBoundingBox(), Rect(-45, -14, 50, 20));

    EXPECT_FALSE(ImageDownloader::SendHttpRequest(m_url, m_node, "a.png"));
    EXPECT_FALSE(ImageDownloader::SendHttpRequestdown(m_url, "a.png"));
    EXPECT_EQ(m_node->getChildren().size(), 2U);
    finishRequests();
    EXPECT_EQ(m_server.requests().size(), 2U);
}

TEST_F(Downloads, AnImageThatNobodyWaitsForIsStoredButNotPlaced) {
    ImageDownloader::SendHttpRequest(m_url, m_node, "all.png");
    ImageDownloader::setNowArrayNoAvailable();
    ImageDownloader::setNowArrayNoAvailableObject(ImageDownloader::SendHttpRequest(m_url, m_node, "one.png"));
    ImageDownloader::SendHttpRequest(m_url, Node::create(), "gone.png");
    ImageDownloader::SendHttpRequestdown(m_url, "plain.png");
    finishRequests();
    EXPECT_EQ(fileCount(), 4);
    EXPECT_EQ(m_log.size(), 3U);
    EXPECT_TRUE(m_node->getChildren().empty());
}

TEST_F(Downloads, FailuresAndForeignNamesLeaveNoFile) {
    for (const char* name : {"../out.png", "/tmp/out.png", "..", ""}) {
        EXPECT_FALSE(ImageDownloader::SendHttpRequest(m_url, m_node, name));
        EXPECT_FALSE(ImageDownloader::SendHttpRequestdown(m_url, name));
    }
    ImageDownloader::SendHttpRequest(m_server.url("/missing"), m_node, "missing.png");
    ImageDownloader::SendHttpRequest(m_url, m_node, "cut.png");
    {
        const FileSizeLimit limit(20);
        finishRequests();
    }
    EXPECT_EQ(fileCount(), 0);
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_TRUE(m_node->getChildren().empty());
}

}  // namespace
}  // namespace orb
