// The clipboard-viewer chain: joining, passing notices on, repairing and leaving.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clipboard_viewer_chain.h"

namespace orrimel {
namespace {

// A chain of named viewers that behave as the window does: every WM_DRAWCLIPBOARD is
// logged and passed on, every WM_CHANGECBCHAIN logged and given to the repair rule.
class Chain {
 public:
  ClipboardViewer& Add(char name) {
    const std::size_t index = viewers_.size();
    auto me = [this, index]() -> ClipboardViewer& { return *viewers_[index]; };
    viewers_.push_back(std::make_unique<ClipboardViewer>(
        chain, ClipboardViewer::Handlers{[this, name, me](const ViewerMessage& m) {
                                           draws.push_back({name, m, me().NextViewer()});
                                           me().PassOn(m);
                                         },
                                         [this, name, me](const ViewerMessage& m) {
                                           changes.push_back({name, m, me().NextViewer()});
                                           me().ChainChanged(m);
                                         }}));
    names_.push_back(name);
    return *viewers_.back();
  }
  ClipboardViewer& operator[](char name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return *viewers_[i];
    throw std::out_of_range("no such viewer");
  }
  char NameOf(ViewerHandle handle) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (viewers_[i]->Handle() == handle) return names_[i];
    return handle == 0 ? '0' : '?';
  }
  // Head first, following each viewer's FNextViewer ("DCBA" for D -> C -> B -> A).
  std::string Walk() const {
    std::string order;
    for (ViewerHandle h = chain.Head(); h != 0 && order.size() <= names_.size();) {
      order += NameOf(h);
      ViewerHandle next = 0;
      for (const auto& v : viewers_)
        if (v->Handle() == h) next = v->NextViewer();
      h = next;
    }
    return order;
  }

  struct Seen {
    char viewer;
    ViewerMessage message;
    ViewerHandle nextAtThatTime;
  };
  ClipboardViewerChain chain;
  std::vector<Seen> draws;
  std::vector<Seen> changes;

 private:
  std::vector<char> names_;
  std::vector<std::unique_ptr<ClipboardViewer>> viewers_;
};

TEST(ClipboardViewerChain, JoiningLinksToThePreviousHeadAfterOneNoticeToTheNewcomer) {
  Chain c;
  for (char name : std::string("ABC")) {
    c.draws.clear();
    const ViewerHandle previousHead = c.chain.Head();
    ClipboardViewer& v = c.Add(name);
    v.Join();
    // One notice, to the newcomer only, while its link was still 0: passed on to nobody.
    ASSERT_EQ(c.draws.size(), 1u) << name;
    EXPECT_EQ(c.draws[0].viewer, name);
    EXPECT_EQ(c.draws[0].message, (ViewerMessage{kWmDrawClipboard, 0, 0}));
    EXPECT_EQ(c.draws[0].nextAtThatTime, 0u);
    EXPECT_EQ(v.NextViewer(), previousHead);
    EXPECT_EQ(c.chain.Head(), v.Handle());
  }
  EXPECT_EQ(c.Walk(), "CBA");
}

TEST(ClipboardViewerChain, EveryNoticeTravelsTheWholeChainUnchanged) {
  Chain c;
  for (char name : std::string("ABC")) c.Add(name).Join();
  struct Case {
    bool fromPlatform;  // a clipboard change, or a notice sent straight to the head
    ViewerMessage message;
  };
  for (const Case& k :
       {Case{true, {kWmDrawClipboard, 0, 0}}, Case{false, {kWmDrawClipboard, 0x1234, -77}}}) {
    c.draws.clear();
    if (k.fromPlatform) {
      c.chain.ClipboardChanged();
    } else {
      c.chain.SendMessage(c['C'].Handle(), k.message);
    }
    std::string reached;
    for (const auto& seen : c.draws) {
      reached += seen.viewer;
      EXPECT_EQ(seen.message, k.message) << seen.viewer;
    }
    EXPECT_EQ(reached, "CBA");
  }
}

// WMChangeCBChain on viewer C of D -> C -> B -> A, with the notice's wParam and lParam.
TEST(ClipboardViewerChain, ChangeNoticeRepairsTheLinkOrTravelsOn) {
  struct Case {
    char receiver, wParam, lParam;  // '0' is no window
    std::string walkAfter;          // the chain as the links now read
    std::string forwardedTo;        // viewers the notice reached after the receiver
  };
  for (const Case& k : {
           Case{'C', 'B', 'A', "DCA", ""},     // the viewer after C leaves: link to A
           Case{'C', 'B', '0', "DC", ""},      // ... and it was the last one
           Case{'C', 'A', '0', "DCB", "B"},    // one further down leaves: B repairs
           Case{'C', 'X', '0', "DCBA", "BA"},  // no viewer of the chain: to the end
           Case{'A', 'X', '0', "DCBA", ""},    // the last viewer has nobody to pass to
       }) {
    Chain c;
    for (char name : std::string("ABCD")) c.Add(name).Join();
    auto handle = [&c](char name) -> ViewerHandle {
      if (name == '0') return 0;
      if (name == 'X') return 0x9999;  // not a window of this chain
      return c[name].Handle();
    };
    c.changes.clear();
    c[k.receiver].ChainChanged(
        {kWmChangeCbChain, handle(k.wParam), static_cast<std::intptr_t>(handle(k.lParam))});
    std::string forwarded;
    for (const auto& seen : c.changes) {
      forwarded += seen.viewer;
      EXPECT_EQ(seen.message.WParam, handle(k.wParam));
      EXPECT_EQ(seen.message.LParam, static_cast<std::intptr_t>(handle(k.lParam)));
    }
    EXPECT_EQ(c.Walk(), k.walkAfter) << k.receiver << k.wParam << k.lParam;
    EXPECT_EQ(forwarded, k.forwardedTo) << k.receiver << k.wParam << k.lParam;
  }
}

// Leaving from every place of D -> C -> B -> A keeps the others linked and notified.
TEST(ClipboardViewerChain, LeavingKeepsTheRestOfTheChainWhole) {
  struct Case {
    char leaver;
    std::string walkAfter;
  };
  for (const Case& k : {Case{'D', "CBA"}, Case{'C', "DBA"}, Case{'B', "DCA"}, Case{'A', "DCB"}}) {
    Chain c;
    for (char name : std::string("ABCD")) c.Add(name).Join();
    const ViewerHandle next = c[k.leaver].NextViewer();
    c.changes.clear();
    c[k.leaver].Leave();
    EXPECT_FALSE(c[k.leaver].Joined());
    // The closing notice names the leaver and its follower and reaches the follower.
    bool followerTold = next == 0;
    for (const auto& seen : c.changes) {
      if (c.NameOf(next) == seen.viewer && seen.message.WParam == c[k.leaver].Handle() &&
          seen.message.LParam == static_cast<std::intptr_t>(next))
        followerTold = true;
    }
    EXPECT_TRUE(followerTold) << k.leaver;
    std::string walk = c.Walk();
    EXPECT_EQ(walk, k.walkAfter) << k.leaver;

    c.draws.clear();
    c.chain.ClipboardChanged();
    std::string reached;
    for (const auto& seen : c.draws) reached += seen.viewer;
    EXPECT_EQ(reached, k.walkAfter) << k.leaver;
  }
}

TEST(ClipboardViewerChain, DestroyingAJoinedViewerLeavesFirst) {
  Chain c;
  c.Add('A').Join();
  {
    ClipboardViewer passing(c.chain, {});
    passing.Join();
    EXPECT_EQ(passing.NextViewer(), c['A'].Handle());
  }
  EXPECT_EQ(c.chain.Head(), c['A'].Handle());
  c.draws.clear();
  c.chain.ClipboardChanged();
  ASSERT_EQ(c.draws.size(), 1u);
  EXPECT_EQ(c.draws[0].viewer, 'A');
}

}  // namespace
}  // namespace orrimel
