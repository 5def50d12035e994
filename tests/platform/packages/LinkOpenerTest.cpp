/*
 * Covers opening links at two levels. Application::openURL filters addresses, passes accepted ones
 * to a replaceable opener and records them; engine::spawnLinkOpener starts a real program with the
 * address and returns its process id, or -1 when it cannot be started. The second level is
 * observed through a small script that writes down the arguments it received.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/packages/device/Application.h"
#include "platform/packages/device/SystemBrowser.h"
#include "support/TempDir.h"

namespace {

using engine::Application;

TEST(LinkOpenerTest, OnlyWebAddressesAreTakenAndHandedToTheOpener) {
    Application::reset();
    std::vector<std::string> opened;
    Application::setLinkOpener([&](const std::string& url) { opened.push_back(url); });
    // Each entry breaks one rule: the scheme must be lower-case http or https at the very start, a
    // host must follow it, and spaces or newlines are refused.
    const char* refused[] = {"",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "HTTPS://example.com",
                             "https://",
                             "http:///path",
                             "https://exa mple.com",
                             "https://example.com/\n--new-window",
                             "-https://example.com",
                             "xdg-open https://example.com"};
    for (const char* url : refused) EXPECT_FALSE(Application::openURL(url)) << url;
    const char* taken[] = {"https://example.com/store?id=1&ref=$(id);`x`", "http://127.0.0.1:8080/"};
    for (const char* url : taken) EXPECT_TRUE(Application::openURL(url)) << url;
    EXPECT_EQ(opened, (std::vector<std::string>{taken[0], taken[1]}));
    EXPECT_EQ(Application::takeOpenedLinks(), opened);
    // The opener captures the local vector by reference and is held statically, so it has to be
    // cleared before the vector goes out of scope.
    Application::setLinkOpener({});
}

TEST(LinkOpenerTest, TheOpenerGetsTheAddressAsItsOneArgumentWithNoShellBetween) {
    support::TempDir dir("castaway-opener");
    const std::filesystem::path script = dir.path() / "opener";
    const std::filesystem::path out = dir.path() / "arguments";
    {
        // The inner scope closes the stream, so the script is fully written and no longer open for
        // writing when it is executed.
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // If a shell expanded this text, the touch commands would create the two files whose absence
    // is checked at the end.
    const std::string url = "https://example.com/?a=1;touch${IFS}" + (dir.path() / "pwned").string() +
                            "&b=$(touch " + (dir.path() / "pwned2").string() + ")";
    const int pid = engine::spawnLinkOpener(script.string(), url);
    ASSERT_GT(pid, 0);
    int status = 0;
    // Waiting for the child to exit ensures the arguments file is complete before it is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));

    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // The script prints the argument count first, so the leading 1 shows that the address was not
    // split.
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned2"));
}

TEST(LinkOpenerTest, AMissingOpenerIsReportedNotThrown) {
    EXPECT_EQ(engine::spawnLinkOpener("/nonexistent/castaway-opener", "https://example.com"), -1);
}

}  // namespace
