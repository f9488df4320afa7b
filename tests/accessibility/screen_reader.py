#!/usr/bin/python3
"""Reads the editor's window through the desktop's accessibility bus, as a
screen reader does: the tool bar, the names, values and ranges of the Army
page's controls, and what the keyboard's focus lands on, Tab by Tab.

Run inside a session bus on an X display, with the editor's path:
    xvfb-run -a dbus-run-session -- screen_reader.py build/src/vellgard-editor
"""
import os
import subprocess
import sys
import time

import pyatspi

APPLICATION = 'Vellgard Unit Editor'
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f'FAIL: {what} did not appear within {seconds} s')


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def spoken(node):
    """What a screen reader says of a control: its role, its name or, for a
    list, the label that labels it, and a number's value and range."""
    name = node.name
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        labels = [relation.getTarget(0).name for relation in node.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        name = labels[0].rstrip(':') if labels else ''
    words = f'{node.getRoleName()} "{name}"'
    try:
        value = node.queryValue()
        words += f' {value.currentValue:g} of {value.minimumValue:g} to {value.maximumValue:g}'
    except NotImplementedError:
        pass
    return words


def focused(app):
    for node in descendants(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def press(window, key, app, before):
    """Presses the key and returns what the screen reader hears once the
    focus or its value has changed from what it heard before."""
    subprocess.run(['xdotool', 'key', '--window', window, key], check=True)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        node = focused(app)
        if node is not None and spoken(node) != before:
            return spoken(node)
        time.sleep(0.1)
    return before


def main():
    editor = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1'),
                              stderr=subprocess.PIPE, text=True)
    try:
        app = wait_for(application, 'the editor on the accessibility bus')
        frame = wait_for(lambda: next((f for f in app if f is not None and f.name.startswith('Vellgard Army/Hero')), None),
                         'the main window')
        nodes = list(descendants(frame))

        buttons = [node for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check([button.name for button in buttons[:5]] == ['New', 'Open', 'Save As', 'Exit', 'About'],
              f'tool bar buttons: {[button.name for button in buttons[:5]]}')
        check(all(not button.description for button in buttons[:5]), 'a tool bar button has a hint')

        army_page = next(node for node in nodes if node.getRole() == pyatspi.ROLE_LABEL and node.name == 'Army Name:').parent
        for node in army_page:
            if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PUSH_BUTTON):
                check(node.name != '', f'a {node.getRoleName()} without a name')
        said = [spoken(node) for node in army_page]
        for expected in ['text "Army Name"', 'spin button "Strength" 1 of 1 to 9', 'spin button "Setup" 10 of 10 to 9990',
                         'spin button "Medal Chance" 5 of 0 to 100', 'combo box "Power Type"', 'combo box "Race"',
                         'text "Description"']:
            check(expected in said, f'the Army page does not say {expected}')

        window = subprocess.run(['xdotool', 'search', '--sync', '--name', '^Vellgard Army/Hero'], check=True,
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
        army_name = next(node for node in army_page if node.name == 'Army Name')
        army_name.queryComponent().grabFocus()
        heard = [spoken(wait_for(lambda: focused(app), 'the focus'))]
        for key in ['Tab'] * 10 + ['Up']:
            heard.append(press(window, key, app, heard[-1]))
        check(heard == ['text "Army Name"', 'spin button "Strength" 1 of 1 to 9', 'spin button "Hits" 1 of 1 to 4',
                        'spin button "Turns" 1 of 1 to 5', 'spin button "Cost" 1 of 1 to 9999',
                        'spin button "Move" 6 of 6 to 99', 'spin button "View" 1 of 1 to 7',
                        'spin button "Upkeep" 1 of 1 to 255', 'spin button "Setup" 10 of 10 to 9990',
                        'spin button "Hits" 1 of 1 to 4', 'spin button "Turns" 1 of 1 to 5',
                        'spin button "Turns" 2 of 1 to 5'],
              f'the keyboard heard {heard}')
    finally:
        editor.terminate()
        log = editor.communicate(timeout=30)[1]
    check('invalid interface' not in log, f'the editor told the bus of an invalid interface:\n{log}')

    for failure in failures:
        print('FAIL:', failure)
    print('the screen reader heard every control' if not failures else f'{len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
