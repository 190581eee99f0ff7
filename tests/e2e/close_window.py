#!/usr/bin/python3
"""Asks an X11 window to close, as a window manager does when the user clicks its close
button: a WM_DELETE_WINDOW client message. Usage: close_window.py WINDOW_ID"""
import sys

from Xlib import X, display, protocol


def main() -> int:
    window_id = int(sys.argv[1], 0)
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    wm_protocols = screen.intern_atom("WM_PROTOCOLS")
    wm_delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(
        window=window, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
