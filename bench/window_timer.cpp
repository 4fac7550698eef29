// SPDX-License-Identifier: GPL-3.0-or-later
// Times a command by the windows it brings onto an X11 screen: from the moment the command is
// started to the moment the COUNT-th new top-level window is mapped (under a reparenting window
// manager, its frame). Used by bench/desktop_timing.sh; no Qt, so that it measures nothing of its
// own toolkit.
//
// Names in this file: none transliterated.
//
// Usage: window_timer [--end] COUNT COMMAND [ARGUMENTS...]
// Prints the milliseconds on standard output. With --end the command is ended (SIGTERM) once its
// windows are counted. Exit status 1 when the windows do not come within 30 s.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

std::set<xcb_window_t> viewableChildren(xcb_connection_t *c, xcb_window_t root)
{
    std::set<xcb_window_t> shown;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return shown;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, children[i]), nullptr);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
            shown.insert(children[i]);
        std::free(a);
    }
    std::free(tree);
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    const bool end = argc > 1 && std::strcmp(argv[1], "--end") == 0;
    if (end)
        ++first;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: window_timer [--end] COUNT COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const int count = std::atoi(argv[first]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "window_timer: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Windows already on the screen (the window manager's panels) do not count.
    const std::set<xcb_window_t> before = viewableChildren(c, root);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::perror("window_timer: exec");
        _exit(127);
    }
    std::set<xcb_window_t> mapped;
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (int(mapped.size()) < count && Clock::now() < deadline) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                // Override-redirect windows count too: fluxbox's frames are such windows.
                if (map->event == root && !before.count(map->window))
                    mapped.insert(map->window);
            }
            std::free(e);
            if (int(mapped.size()) >= count)
                break;
        }
        if (int(mapped.size()) < count)
            poll(&fd, 1, 10);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (end) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    xcb_disconnect(c);
    if (int(mapped.size()) < count) {
        std::fprintf(stderr, "window_timer: %zu of %d windows within 30 s\n", mapped.size(), count);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
