#!/usr/bin/python3
"""Reads the editor's window through the desktop's accessibility bus, as a
screen reader does: the tool bar, the names, values and ranges of the Army
page's controls, what the keyboard's focus lands on, Tab by Tab, and on
every page and in the level table, that each control has a name and that
each list can be told from the others on its page. Then the mod browser on
a folder of records: the rows of its table, cell by cell, a finding of the
record in front, and its parts reached by their keys.

Run inside a session bus on an X display, with the editor's path and a
folder of record files:
    xvfb-run -a dbus-run-session -- screen_reader.py build/src/vellgard-editor tests/data/toolkit
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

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


def start_editor(arguments):
    """Starts the editor once the accessibility bus and its registry answer:
    an editor that asks for the bus while it is still being started may
    never join it."""
    # Asking the registry for its applications starts the bus and the
    # registry, and waits until they answer.
    _ = pyatspi.Registry.getDesktop(0).childCount
    # Its standard error goes to a file: a pipe no one reads until the end
    # would stop the editor once full.
    log = tempfile.TemporaryFile(mode='w+')
    editor = subprocess.Popen(arguments, env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1'), stderr=log)
    editor.log = log
    return editor


def editor_log(editor):
    """What the editor has written to its standard error."""
    editor.log.seek(0)
    return editor.log.read()


def stop_editor(editor):
    """Ends the editor and gives what it wrote to its standard error."""
    editor.terminate()
    editor.wait(timeout=30)
    return editor_log(editor)


def application(process):
    """The editor started as this process: one that ran before it may still
    be listed on the bus for a moment after it ended, under the same name."""
    if process.poll() is not None:
        sys.exit(f'FAIL: the editor ended with {process.returncode} before it joined the accessibility bus:\n'
                 f'{editor_log(process)}')
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name == APPLICATION and app.get_process_id() == process.pid:
                return app
        except GLib.Error:
            continue  # gone from the bus while it was asked
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def list_name(node):
    """What tells a list from the others: this desktop names a list by the
    entry it shows, so a screen reader says the labels that label it and its
    description."""
    labels = [relation.getTarget(0).name.rstrip(':') for relation in node.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    return ', '.join(labels + ([node.description] if node.description else []))


def spoken(node):
    """What a screen reader says of a control: its role, its name or, for a
    list, its labels and description, and a number's value and range."""
    name = list_name(node) if node.getRole() == pyatspi.ROLE_COMBO_BOX else node.name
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


def do_action(node, action):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            return actions.doAction(index)
    sys.exit(f'FAIL: {node.getRoleName()} "{node.name}" has no action {action}')


NAMED_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
               pyatspi.ROLE_TABLE)


def check_controls(holder, where):
    """Every control in the holder has a name, and each list a name of its
    own among the holder's lists. Returns the lists' names."""
    lists = []
    for node in descendants(holder):
        if node.getRole() in NAMED_ROLES:
            check(node.name != '', f'{where}: a {node.getRoleName()} without a name')
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            name = list_name(node)
            check(name != '', f'{where}: a list showing "{node.name}" without a label or description')
            check(name == '' or name not in lists, f'{where}: two lists are both heard as "{name}"')
            lists.append(name)
    check(lists, f'{where}: no list found')
    return lists


def check_every_page(frame):
    """Brings each page to the front by its tab, as a screen reader's user
    does, and reads its controls."""
    tabs = next(node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    pages = next(node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_LAYERED_PANE)
    for tab, page in zip([node for node in tabs if node.getRole() == pyatspi.ROLE_PAGE_TAB], pages):
        do_action(tab, 'Press')
        wait_for(lambda: page.getState().contains(pyatspi.STATE_SHOWING), f'the {tab.name} page')
        print(f'{tab.name}: lists heard as {check_controls(page, tab.name)}')


def check_level_table(app, frame):
    """Opens the level table from the Hero Editor page and reads its grid,
    with a heading for each column and row, and the controls of a level."""
    tab = next(node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_PAGE_TAB
               and node.name == 'Hero Editor')
    do_action(tab, 'Press')
    button = wait_for(lambda: next((node for node in descendants(frame) if node.name == 'Advanced Properties'
                                    and node.getState().contains(pyatspi.STATE_SHOWING)), None),
                      'the Advanced Properties button')
    do_action(button, 'Press')
    table = wait_for(lambda: next((window for window in app if window is not None
                                   and window.getRole() == pyatspi.ROLE_DIALOG), None), 'the level table')
    grid = next(node for node in descendants(table) if node.getRole() == pyatspi.ROLE_TABLE)
    cells = grid.queryTable()
    headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    check(all(headings) and cells.nColumns == 10, f'the level table\'s columns are headed {headings}')
    levels = [cells.getRowDescription(row) for row in range(cells.nRows)]
    check(levels == [f'{level}.' for level in range(1, 11)], f'the level table\'s rows are headed {levels}')
    print(f'the level table: lists heard as {check_controls(table, "the level table")}')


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


def table_rows(table):
    """The texts of the table's cells, row by row, as a screen reader reads
    them when it moves through the table."""
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
            for row in range(cells.nRows)]


def check_mod_browser(program, records):
    """Starts the editor on a folder and one of its records, as
    `vellgard-editor FOLDER FILE` does, and reads the mod browser."""
    folder = tempfile.mkdtemp()
    for record in glob.glob(os.path.join(records, '*.[A-Z][A-Z][A-Z]')):
        shutil.copy(record, folder)
    spell = os.path.join(folder, 'ORCCALL.SPL')
    editor = start_editor([program, folder, spell])
    try:
        app = wait_for(lambda: application(editor), 'the editor on the accessibility bus')
        browser = wait_for(lambda: next((f for f in app if f is not None and f.name.startswith('Mod Browser')), None),
                           'the mod browser')
        table = wait_for(lambda: next((node for node in descendants(browser) if node.getRole() == pyatspi.ROLE_TABLE),
                                      None), 'the table of records')
        check(table.name == 'Records', f'the table is heard as "{table.name}"')
        rows = wait_for(lambda: table_rows(table) if table.queryTable().nRows == 5 else None, 'five rows')
        headings = [table.queryTable().getColumnDescription(column) for column in range(table.queryTable().nColumns)]
        check(headings == ['File', 'Kind', 'Name', 'Errors', 'Warnings'], f'the table\'s columns are headed {headings}')
        check(['ORCCALL.SPL', 'Spell', 'Call of the Orc', '2', ''] in rows, f'the table\'s rows are heard as {rows}')
        check(['ALDERIC.HER', 'Hero', 'Sir Aldéric', '1', ''] in rows, f'the table\'s rows are heard as {rows}')
        findings = wait_for(lambda: next((node for node in descendants(browser) if node.getRole() == pyatspi.ROLE_LIST
                                          and node.name == 'Findings' and node.childCount > 0), None),
                            'the findings of the record in front')
        heard = [finding.name for finding in findings]
        check(heard == ['152: error: powerSlots[0].summonArmy: no army file "ORCS.ARM" in this folder',
                        '200: error: powerSlots[3].summonArmy: no army file "DRAGONS.ARM" in this folder'],
              f'the findings are heard as {heard}')
        for node in descendants(browser):
            if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TEXT) and \
                    node.getState().contains(pyatspi.STATE_SHOWING):
                check(node.name != '', f'the mod browser: a {node.getRoleName()} without a name')
        print(f'the mod browser: rows heard as {rows}, findings as {heard}')

        window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Mod Browser'],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
        parts = {node.name: node for node in descendants(browser)
                 if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TEXT) and node.name}
        # A part that had the focus may go on saying so on the bus, so each
        # key goes to a part not reached before.
        for key, part in [('alt+3', 'Uses'), ('alt+4', 'Used by'), ('alt+2', 'Findings'), ('alt+1', 'Records'),
                          ('shift+F6', 'Filter by file or name')]:
            subprocess.run(['xdotool', 'key', key], check=True)
            node = parts[part]
            reached = wait_for(lambda: next((found for found in [node, *descendants(node)]
                                             if found is not None and found.getState().contains(pyatspi.STATE_FOCUSED)),
                                            None), f'{part} after {key}', seconds=10)
            print(f'{key}: {spoken(node)}, {reached.getRoleName()} focused')
    finally:
        log = stop_editor(editor)
        shutil.rmtree(folder)
    check('invalid interface' not in log, f'the editor told the bus of an invalid interface:\n{log}')


def main():
    editor = start_editor([sys.argv[1]])
    try:
        app = wait_for(lambda: application(editor), 'the editor on the accessibility bus')
        frame = wait_for(lambda: next((f for f in app if f is not None and f.name.startswith('Vellgard Army/Hero')), None),
                         'the main window')
        nodes = list(descendants(frame))

        buttons = [node for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check([button.name for button in buttons[:5]] == ['New', 'Open', 'Save As', 'Exit', 'About'],
              f'tool bar buttons: {[button.name for button in buttons[:5]]}')
        check(all(not button.description for button in buttons[:5]), 'a tool bar button has a hint')

        army_page = next(node for node in nodes if node.getRole() == pyatspi.ROLE_LABEL and node.name == 'Army Name:').parent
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

        check_every_page(frame)
        check_level_table(app, frame)
    finally:
        log = stop_editor(editor)
    check('invalid interface' not in log, f'the editor told the bus of an invalid interface:\n{log}')
    check_mod_browser(sys.argv[1], sys.argv[2])

    for failure in failures:
        print('FAIL:', failure)
    print('the screen reader heard every control' if not failures else f'{len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
