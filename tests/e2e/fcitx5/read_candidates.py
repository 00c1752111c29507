#!/usr/bin/env python3
"""Reads the candidates an fcitx5 input method offers, as a panel on the session bus does.

Usage: read_candidates.py OUT_FILE. Owns the panel name org.kde.impanel, so that fcitx5 sends its
lookup tables to the bus (its kimpanel interface) instead of drawing them, and writes each table
to OUT_FILE (replaced whole every time), one candidate a line: its label (the key that chooses
it), a tab, its text.
Runs until it is killed; exits with an error message when the bus cannot be reached.
Speaks the D-Bus wire protocol directly: the test machine has no Python D-Bus module.
"""
import os
import socket
import struct
import sys


def pad(data, align):
    return data + b"\0" * (-len(data) % align)


def string(value, kind="s"):
    raw = value.encode()
    if kind == "g":
        return struct.pack("<B", len(raw)) + raw + b"\0"
    return struct.pack("<I", len(raw)) + raw + b"\0"


class Bus:
    """A connection to the session bus that sends method calls and reads whole messages."""

    def __init__(self, address):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(self._socket_path(address))
        self.buffer = b""
        self.serial = 0
        self.sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        if not self._line().startswith(b"OK "):
            sys.exit("read_candidates: the session bus refused the connection")
        self.sock.sendall(b"BEGIN\r\n")
        self.call("Hello", "", b"")

    @staticmethod
    def _socket_path(address):
        for part in address.split(";")[0].split(":", 1)[1].split(","):
            key, _, value = part.partition("=")
            if key == "path":
                return value
            if key == "abstract":
                return "\0" + value
        sys.exit("read_candidates: unsupported bus address " + address)

    def _more(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            sys.exit("read_candidates: the session bus closed the connection")
        self.buffer += chunk

    def _line(self):
        while b"\r\n" not in self.buffer:
            self._more()
        line, _, self.buffer = self.buffer.partition(b"\r\n")
        return line

    def call(self, member, signature, body):
        """Calls a method of the bus itself; the reply is read with the other messages."""
        self.serial += 1
        fields = b""
        for code, kind, value in ((1, "o", "/org/freedesktop/DBus"),
                                  (2, "s", "org.freedesktop.DBus"), (3, "s", member),
                                  (6, "s", "org.freedesktop.DBus"), (8, "g", signature)):
            if not value:
                continue
            fields = pad(fields, 8) + struct.pack("<B", code) + string(kind, "g")
            fields = pad(fields, 4 if kind != "g" else 1) + string(value, kind)
        header = struct.pack("<cBBBII", b"l", 1, 0, 1, len(body), self.serial)
        header += struct.pack("<I", len(fields)) + fields
        self.sock.sendall(pad(header, 8) + body)

    def message(self):
        """The next message as (header fields by code, body bytes)."""
        while len(self.buffer) < 16:
            self._more()
        if self.buffer[:1] != b"l":
            sys.exit("read_candidates: a big-endian message, which this reader does not take")
        body_length, _, fields_length = struct.unpack_from("<III", self.buffer, 4)
        start = 16 + fields_length + (-(16 + fields_length) % 8)
        while len(self.buffer) < start + body_length:
            self._more()
        fields = {}
        pos = 16
        while pos < 16 + fields_length:
            pos += -pos % 8
            code, size = struct.unpack_from("<BB", self.buffer, pos)
            kind = self.buffer[pos + 2:pos + 2 + size].decode()
            pos += 3 + size
            if kind == "g":
                length = self.buffer[pos]
                fields[code] = self.buffer[pos + 1:pos + 1 + length].decode()
                pos += 2 + length
            elif kind in "so":
                pos += -pos % 4
                (length,) = struct.unpack_from("<I", self.buffer, pos)
                fields[code] = self.buffer[pos + 4:pos + 4 + length].decode()
                pos += 5 + length
            else:
                pos += -pos % 4
                fields[code] = struct.unpack_from("<I", self.buffer, pos)[0]
                pos += 4
        body = self.buffer[start:start + body_length]
        self.buffer = self.buffer[start + body_length:]
        return fields, body


def string_arrays(body, count):
    """The first `count` arrays of strings of a message body."""
    arrays, pos = [], 0
    for _ in range(count):
        pos += -pos % 4
        (size,) = struct.unpack_from("<I", body, pos)
        pos += 4
        end, items = pos + size, []
        while pos < end:
            pos += -pos % 4
            (length,) = struct.unpack_from("<I", body, pos)
            items.append(body[pos + 4:pos + 4 + length].decode())
            pos += 5 + length
        arrays.append(items)
    return arrays


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: read_candidates.py OUT_FILE")
    out = sys.argv[1]
    address = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    if not address:
        sys.exit("read_candidates: DBUS_SESSION_BUS_ADDRESS is not set")
    bus = Bus(address)
    rule = "type='signal',interface='org.kde.kimpanel.inputmethod',member='UpdateLookupTable'"
    bus.call("AddMatch", "s", string(rule))
    bus.call("RequestName", "su", pad(string("org.kde.impanel"), 4) + struct.pack("<I", 4))
    while True:
        fields, body = bus.message()
        # Older versions send the table as a signal, newer ones call the panel's method.
        if fields.get(3) not in ("UpdateLookupTable", "SetLookupTable"):
            continue
        if not fields.get(8, "").startswith("asas"):
            continue
        labels, texts = string_arrays(body, 2)
        with open(out + ".new", "w", encoding="utf-8") as table:
            for label, text in zip(labels, texts):
                table.write(label + "\t" + text + "\n")
        os.replace(out + ".new", out)


if __name__ == "__main__":
    main()
