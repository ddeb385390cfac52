// The cutting problem's page as a browser reads it: headless Chromium parses
// it and the DOM it builds holds every MathML element of the page and every
// line of the sample exchange as a row of the dialogue. Skipped where there is
// no Chromium (tools/setup.sh does not install it).
#include "statement_scratch.h"

#include <unistd.h>

namespace {

using namespace statement_tests;

const char* const chromium = "/usr/bin/chromium";

TEST(StatementInBrowser, HewPageKeepsItsMathAndDialogue) {
    if (::access(chromium, X_OK) != 0)
        GTEST_SKIP() << "no " << chromium << ": the page is not rendered here (apt-get install chromium to run it)";
    scratch s(scratch::real_set{});
    const test_support::program_run made = s.run({"hew"});
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    const fs::path page = s.statements / "hew.html";

    const test_support::program_run browser = test_support::run_program(
        {chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--user-data-dir=" + (s.root / "profile").string(), "--virtual-time-budget=5000", "--dump-dom",
         "file://" + page.string()},
        "", 120);
    ASSERT_EQ(browser.status, 0) << browser.err;
    const std::string& dom = browser.out;
    const std::string html = read(page);

    ASSERT_GT(count_of(html, "<math "), 10u);
    EXPECT_EQ(count_of(dom, "<math "), count_of(html, "<math ")) << "every formula an element of the DOM";
    EXPECT_EQ(count_of(dom, "<mi>"), count_of(html, "<mi>"));
    EXPECT_EQ(count_of(dom, "<table class=\"dialogue\""), 1u);

    size_t exchanged = 0;
    std::istringstream lines(read(fs::path(REAL_PROBLEMS) / "hew/data/sample/01-small.interaction"));
    for (std::string line; std::getline(lines, line);) ++exchanged;
    EXPECT_EQ(count_of(dom, "<tr class=\"judge\">") + count_of(dom, "<tr class=\"solver\">"), exchanged);
    EXPECT_NE(dom.find("<td class=\"solver\"><pre>! 16</pre></td>"), std::string::npos);
}

} // namespace
