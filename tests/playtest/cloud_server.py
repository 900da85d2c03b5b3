"""A game server on the loopback for playtests: it logs the player in, keeps the cloud copy of the saves that the
game uploads and hands it back at the next login, as the real one does, with answers that a test can hold back.

    server = CloudServer()            # listens on 127.0.0.1, a free port
    game = Game(program, folder, "--settings", server.settings(), debug=True)

A debug run (`--debug`) talks to the setting `betaServerUrl` under "/corv_v4", in plain JSON; a release run to
`serverUrl`, its content in the transport cipher (Triple DES with the 8-character key three times, CBC, zero IV,
PKCS#7, in Base64), which needs the `cryptography` module. The server answers each request in the form it came in.

What it keeps: one player (`user_id`, `session_id`) and the last copy uploaded, `copy` (module name to text, as the
game sends it). `hold(kind)` keeps the answers to that kind of request ("login" or "upload") until `release(kind)`;
`arrived(kind)` waits for one to come in. An upload is kept when it arrives, or, with `keep_on_answer`, only when
its answer goes out (a connection cut before then loses it, as one that breaks on the way does)."""

import base64
import json
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

SETTINGS = Path(__file__).resolve().parents[2] / "content" / "settings.json"
KINDS = {"/api/login_all": "login", "/api/user/save": "upload", "/api/abtest/get_info": "abtest"}


def cipher():
    from cryptography.hazmat.primitives import padding
    from cryptography.hazmat.primitives.ciphers import Cipher, modes

    try:
        from cryptography.hazmat.decrepit.ciphers.algorithms import TripleDES
    except ImportError:
        from cryptography.hazmat.primitives.ciphers.algorithms import TripleDES
    key = json.loads(SETTINGS.read_text())["transportKey"].encode() * 3
    return Cipher(TripleDES(key), modes.CBC(b"\0" * 8)), padding.PKCS7(64)


def decrypt(text):
    engine, pad = cipher()
    decryptor = engine.decryptor()
    unpadder = pad.unpadder()
    plain = decryptor.update(base64.b64decode(text)) + decryptor.finalize()
    return unpadder.update(plain) + unpadder.finalize()


def encrypt(data):
    engine, pad = cipher()
    padder = pad.padder()
    encryptor = engine.encryptor()
    padded = padder.update(data) + padder.finalize()
    return base64.b64encode(encryptor.update(padded) + encryptor.finalize()).decode()


class CloudServer:
    def __init__(self, user_id="cloud-player-1", copy=None, keep_on_answer=False):
        self.user_id = user_id
        self.session_id = "session-1"
        self.copy = copy
        self.keep_on_answer = keep_on_answer
        self.requests = []  # (kind, content) in the order they came
        self.uploads = []  # the copies uploaded, in order, whether kept or not
        self.lock = threading.Condition()
        self.held = set()
        self.folder = tempfile.TemporaryDirectory(prefix="cloud-server-")
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
                server.answer(self, body)

            def log_message(self, *_):
                pass

        self.http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.http.daemon_threads = True
        self.thread = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.http.server_address[1]}"

    def settings(self):
        """A settings overlay that points both builds at this server; answers its path."""
        path = Path(self.folder.name) / "server.json"
        path.write_text(json.dumps({"betaServerUrl": self.url, "serverUrl": self.url}))
        return str(path)

    def close(self):
        self.release_all()
        self.http.shutdown()
        self.http.server_close()
        self.folder.cleanup()

    def hold(self, kind):
        with self.lock:
            self.held.add(kind)

    def release(self, kind):
        with self.lock:
            self.held.discard(kind)
            self.lock.notify_all()

    def release_all(self):
        with self.lock:
            self.held.clear()
            self.lock.notify_all()

    def count(self, kind):
        with self.lock:
            return sum(1 for each, _ in self.requests if each == kind)

    def arrived(self, kind, count, seconds):
        """Waits until `count` requests of `kind` have come in; answers whether they did."""
        with self.lock:
            return self.lock.wait_for(lambda: self.count_locked(kind) >= count, timeout=seconds)

    def count_locked(self, kind):
        return sum(1 for each, _ in self.requests if each == kind)

    def login_answer(self):
        answer = {"userId": self.user_id, "sessionId": self.session_id, "country": "NL"}
        if self.copy is not None:
            answer["user"] = dict(self.copy, _id=self.user_id)
        return answer

    def answer(self, handler, body):
        path = handler.path
        kind = next((name for suffix, name in KINDS.items() if path.endswith(suffix)), "other")
        try:
            envelope = json.loads(body)
            plain = envelope.get("debug") == 1 and isinstance(envelope.get("content"), dict)
            content = envelope["content"] if plain else json.loads(decrypt(envelope["content"]))
        except (ValueError, KeyError, TypeError, AttributeError):
            handler.send_error(400)
            return
        copy = None
        with self.lock:
            self.requests.append((kind, content))
            if kind == "upload":
                copy = {key: value for key, value in content.get("data", {}).items() if key != "_id"}
                self.uploads.append(copy)
                if not self.keep_on_answer:
                    self.copy = copy
            self.lock.notify_all()
            self.lock.wait_for(lambda: kind not in self.held)
            if kind == "login":
                answer = self.login_answer()
            elif kind == "abtest":
                answer = {"nbList": []}
            else:
                answer = {"result": 0}
        text = json.dumps(answer)
        reply = json.dumps({"content": answer if plain else encrypt(text.encode())}).encode()
        try:
            handler.send_response(200)
            handler.send_header("Content-Type", "application/json")
            handler.send_header("Content-Length", str(len(reply)))
            handler.end_headers()
            handler.wfile.write(reply)
            handler.wfile.flush()
        except OSError:
            return
        if kind == "upload" and self.keep_on_answer:
            with self.lock:
                self.copy = copy
