"""A second copy of the game on the same data directory says so and stops, whatever it is started as; once the first
is killed, its lock blocks nobody and the saves are as it wrote them."""

import os
import signal
import subprocess
import sys
import tempfile


def main(game, playtest):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        first = subprocess.Popen([playtest, "--data-dir", folder, "--clock", "2026-03-01T10:00:00"],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        first.stdin.write("until TermsNotice 30\n")
        first.stdin.flush()
        if '"ok":true' not in first.stdout.readline():
            faults.append("the first copy did not reach the terms notice")
        saves = {name: open(os.path.join(folder, name), "rb").read() for name in sorted(os.listdir(folder))
                 if os.path.isfile(os.path.join(folder, name))}

        for name, command in (("the game", [game, "--data-dir", folder]),
                              ("a playtest", [playtest, "--data-dir", folder])):
            second = subprocess.run(command, input="wait 3\nquit\n", capture_output=True, text=True, timeout=120)
            if second.returncode == 0 or "already running" not in second.stderr:
                faults.append(f"{name} started beside the first copy: {second.returncode}, {second.stderr[-800:]}")
        after = {name: open(os.path.join(folder, name), "rb").read() for name in saves}
        if after != saves:
            faults.append("the second copies changed the first one's files: "
                          + ", ".join(name for name in saves if after[name] != saves[name]))

        first.send_signal(signal.SIGKILL)
        first.wait(timeout=60)
        third = subprocess.run([playtest, "--data-dir", folder, "--clock", "2026-03-01T10:00:00"],
                               input="until TermsNotice 30\nquit\n", capture_output=True, text=True, timeout=300)
        if third.returncode != 0 or third.stdout.count('"ok":true') != 2:
            faults.append(f"the killed copy's lock blocked the next start: {third.returncode}, {third.stderr[-2000:]}")
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
