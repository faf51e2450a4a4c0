#!/usr/bin/python3
"""Prints the X pointer's picture as the server shows it: width, height and hot spot."""
import sys

from Xlib import display


def main() -> int:
    d = display.Display()
    if not d.has_extension("XFIXES"):
        print("no XFIXES", file=sys.stderr)
        return 1
    d.xfixes_query_version()
    image = d.xfixes_get_cursor_image(d.screen().root)
    print(image.width, image.height, image.xhot, image.yhot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
