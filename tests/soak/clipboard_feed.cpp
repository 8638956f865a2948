// A clipboard owner driven from its standard input, for pushing many clipboard changes at a
// program as fast as it takes them. Each line is one change:
//
//   text <file>    own CLIPBOARD, offering the file's bytes as text (UTF8_STRING, STRING,
//                  text/plain;charset=utf-8, text/plain); texts above 64 KB go out in parts
//                  (the INCR protocol), as large copies from other programs do
//   image <file>   own CLIPBOARD, offering the file's bytes as image/png, and no text
//   cut <file>     as text, always in parts, and end this process at once after the first
//                  part: an owner that dies in the middle of a transfer
//   quit           give up the selection and end
//
// After each change it prints one line: "taken <ms>" once a reader has received all of the
// text (for a picture: the list of its targets), "untaken" when no reader came within the
// time limit (the second argument, in ms; default 10000), "cut" just before dying.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Small enough for one request without the big-requests extension.
constexpr std::size_t kPartBytes = 64 * 1024;

struct Change {
  std::string bytes;
  bool picture = false;
  bool cut = false;  // die after the first part
};

// One transfer in parts to one reader.
struct Transfer {
  Window requestor = None;
  Atom property = None;
  Atom type = None;
  std::size_t sent = 0;
  bool finished = false;
};

class Feed {
 public:
  explicit Feed(Display* display) : display_(display) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    clipboard_ = Intern("CLIPBOARD");
    targets_ = Intern("TARGETS");
    timestamp_ = Intern("TIMESTAMP");
    incr_ = Intern("INCR");
    png_ = Intern("image/png");
    textTargets_ = {Intern("UTF8_STRING"), XA_STRING, Intern("text/plain;charset=utf-8"),
                    Intern("text/plain")};
  }

  // Takes the selection for a change; returns what to print once the change is settled.
  std::string Offer(Change change, int limitMs) {
    change_ = std::move(change);
    taken_ = false;
    transfers_.clear();
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    XFlush(display_);
    if (XGetSelectionOwner(display_, clipboard_) != window_) return "untaken";
    const auto start = std::chrono::steady_clock::now();
    const auto spentMs = [start] {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
          .count();
    };
    while (!taken_) {
      const int left = limitMs - static_cast<int>(spentMs());
      if (left <= 0) return "untaken";
      if (!XPending(display_)) {
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, left);
        continue;
      }
      Handle();
    }
    const double ms = spentMs();
    char line[64];
    std::snprintf(line, sizeof line, "taken %.2f", ms);
    return line;
  }

  // Serves late readers while the next line is awaited.
  void ServeUntilInput() {
    while (true) {
      while (XPending(display_)) Handle();
      pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {ConnectionNumber(display_), POLLIN, 0}};
      poll(fds, 2, -1);
      if (fds[0].revents) return;
    }
  }

  void Release() {
    XSetSelectionOwner(display_, clipboard_, None, CurrentTime);
    XSync(display_, False);
  }

 private:
  Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

  bool IsText(Atom target) const {
    for (Atom t : textTargets_) {
      if (t == target) return true;
    }
    return false;
  }

  void Handle() {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == SelectionRequest) {
      Answer(event.xselectionrequest);
    } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
      NextPart(event.xproperty.window, event.xproperty.atom);
    }
  }

  void Answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // An old-style reader names no property: the target's name is used.
    const Atom property = request.property != None ? request.property : request.target;
    reply.property = property;

    if (request.target == targets_) {
      std::vector<Atom> offered = {targets_, timestamp_};
      if (change_.picture) {
        offered.push_back(png_);
      } else {
        offered.insert(offered.end(), textTargets_.begin(), textTargets_.end());
      }
      XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(offered.data()),
                      static_cast<int>(offered.size()));
      if (change_.picture) taken_ = true;
    } else if (request.target == timestamp_) {
      long when = CurrentTime;
      XChangeProperty(display_, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(&when), 1);
    } else if (change_.picture && request.target == png_) {
      Put(request.requestor, property, png_, change_.bytes.data(), change_.bytes.size());
    } else if (!change_.picture && IsText(request.target)) {
      if (change_.cut || change_.bytes.size() > kPartBytes) {
        // In parts: announce the size, then each part as the reader deletes the last one.
        XSelectInput(display_, request.requestor, PropertyChangeMask);
        long size = static_cast<long>(change_.bytes.size());
        XChangeProperty(display_, request.requestor, property, incr_, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&size), 1);
        transfers_.push_back({request.requestor, property, request.target, 0, false});
      } else {
        Put(request.requestor, property, request.target, change_.bytes.data(),
            change_.bytes.size());
        taken_ = true;
      }
    } else {
      reply.property = None;  // refused
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
  }

  void NextPart(Window requestor, Atom property) {
    for (Transfer& transfer : transfers_) {
      if (transfer.finished || transfer.requestor != requestor || transfer.property != property) {
        continue;
      }
      const std::size_t part = std::min(kPartBytes, change_.bytes.size() - transfer.sent);
      Put(requestor, property, transfer.type, change_.bytes.data() + transfer.sent, part);
      transfer.sent += part;
      XFlush(display_);
      if (change_.cut) {
        XSync(display_, False);
        std::puts("cut");
        std::fflush(stdout);
        _exit(0);  // no goodbye to the X server: as a crash
      }
      if (part == 0) {  // the empty part ends the transfer
        transfer.finished = true;
        XSelectInput(display_, requestor, NoEventMask);
        taken_ = true;
      }
      return;
    }
  }

  void Put(Window requestor, Atom property, Atom type, const char* bytes, std::size_t size) {
    XChangeProperty(display_, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes), static_cast<int>(size));
  }

  Display* display_;
  Window window_;
  Atom clipboard_, targets_, timestamp_, incr_, png_;
  std::vector<Atom> textTargets_;
  Change change_;
  bool taken_ = false;
  std::vector<Transfer> transfers_;
};

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char* argv[]) {
  const int limitMs = argc > 1 ? std::atoi(argv[1]) : 10000;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "clipboard_feed: cannot open the display\n");
    return 1;
  }
  Feed feed(display);
  // Files are read once; the same few texts are offered many times.
  std::map<std::string, std::string> files;
  std::string line;
  while (true) {
    feed.ServeUntilInput();
    if (!std::getline(std::cin, line) || line == "quit") break;
    std::istringstream words(line);
    std::string kind, path;
    words >> kind;
    std::getline(words >> std::ws, path);
    if (kind != "text" && kind != "image" && kind != "cut") {
      std::fprintf(stderr, "clipboard_feed: unknown change %s\n", kind.c_str());
      return 1;
    }
    auto found = files.find(path);
    if (found == files.end()) {
      std::optional<std::string> bytes = ReadFile(path);
      if (!bytes) {
        std::fprintf(stderr, "clipboard_feed: cannot read %s\n", path.c_str());
        return 1;
      }
      found = files.emplace(path, std::move(*bytes)).first;
    }
    Change change{found->second, kind == "image", kind == "cut"};
    std::puts(feed.Offer(std::move(change), limitMs).c_str());
    std::fflush(stdout);
  }
  feed.Release();
  XCloseDisplay(display);
  return 0;
}
