#!/usr/bin/env python3
"""A listener in speech-dispatcher's place: it answers the SSIP a client speaks on a Unix socket
and writes each text it is asked to speak, one a line, to a file. Run as:
ssip_listener.py SOCKET FILE; it serves until killed."""
import os
import socket
import sys
import threading

sock_path, heard_path = sys.argv[1], sys.argv[2]


def serve(conn):
    f = conn.makefile('rb')
    receiving = None
    message = 0
    while True:
        raw = f.readline()
        if not raw:
            return
        line = raw.decode('utf-8').rstrip('\r\n')
        if receiving is not None:
            if line == '.':
                with open(heard_path, 'a', encoding='utf-8') as out:
                    out.write('\n'.join(receiving) + '\n')
                receiving = None
                message += 1
                conn.sendall(f'225-{message}\r\n225 OK MESSAGE QUEUED\r\n'.encode())
            else:
                receiving.append(line[1:] if line.startswith('..') else line)
            continue
        word = line.split(' ', 1)[0].upper()
        if word == 'SPEAK':
            receiving = []
            conn.sendall(b'230 OK RECEIVING DATA\r\n')
        elif word == 'QUIT':
            conn.sendall(b'231 HAPPY HACKING\r\n')
            return
        else:
            conn.sendall(b'200 OK\r\n')


if os.path.exists(sock_path):
    os.unlink(sock_path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sock_path)
server.listen(4)
while True:
    client, _ = server.accept()
    threading.Thread(target=serve, args=(client,), daemon=True).start()
