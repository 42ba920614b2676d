#!/usr/bin/env python3
"""Checks that every text looked up through a variable is marked for lupdate.

    check_lookups.py SOURCE_FOLDER

lupdate sees only the texts written as literals at a tr() or translate()
call, or marked with QT_TRANSLATE_NOOP where they are written. A text that
the program looks up from a table through a variable, tr(place.caption) or
QCoreApplication::translate("DrillWindow", PersonMeaning[person - 1]), is
found in the translations only where its table marks it; unmarked, it never
reaches the .ts files, the completeness check cannot miss it, and the learner
reads it in English whatever the interface's language.

The check reads the program's C++ sources and fails, naming the place, where

- a tr() or translate() call takes its text through an expression that
  leads to no text marked with QT_TRANSLATE_NOOP in the call's context: the
  array or constant it names, the column of the tables that the member it
  names stands in, or, for a parameter, what every call hands in;
- a table marks some of its texts and leaves another out: in a list of rows,
  a text with a letter in it where another row has a marked one in the same
  place; in a list of texts, a text with a letter in it beside a marked one;
  a mark of another context than the rest of its column.

Texts without a word (a blank, the exercises' codes "1&a", "1abc", "&1a-c")
are the same in every language and pass unmarked.
"""
import re
import sys
from pathlib import Path

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<preprocessor>^[ \t]*\#[^\n]*(?:\\\n[^\n]*)*)
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<number>\d[\w.']*)
  | (?P<punct>->|::|[{}()\[\];,.<>=&*?:!~+\-/%^|])
  | (?P<space>\s+)
  | (?P<other>.)
''', re.S | re.M | re.X)

CONTROL = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype'}
MARKS = {'QT_TRANSLATE_NOOP', 'QT_TRANSLATE_NOOP_UTF8'}


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return self.text


def tokens_of(text):
    found = []
    line = 1
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind not in ('comment', 'preprocessor', 'space'):
            found.append(Token(kind, m.group(), line))
        line += m.group().count('\n')
    return found


def has_words(text):
    """Whether a text is in a language: a letter left once the access keys
    and the exercises' codes (1a, 1abc, 1a-c, the same in every language)
    are taken out."""
    rest = re.sub(r'\d+[a-z]*(?:-[a-z])?', '', text.replace('&', ''))
    return any(c.isalpha() for c in rest)


def literal_text(token):
    body = token.text[token.text.index('"') + 1:-1]
    return re.sub(r'\\(.)', r'\1', body)


class Source:
    """One file: its tokens, and the group each bracket opens or closes."""

    def __init__(self, path):
        self.path = path
        self.tokens = tokens_of(path.read_text(encoding='utf-8'))
        self.match = {}
        self._functions = None
        stack = []
        for i, t in enumerate(self.tokens):
            if t.text in '([{':
                stack.append(i)
            elif t.text in ')]}' and stack:
                self.match[stack.pop()] = i

    def where(self, i):
        return f'{self.path}:{self.tokens[i].line}'

    def top_level(self, start, end):
        """The indexes of tokens[start:end] outside the brackets within it."""
        i = start
        while i < end:
            yield i
            i = self.match[i] + 1 if self.tokens[i].text in '([{' and i in self.match else i + 1

    def split(self, start, end):
        """The comma-separated parts of tokens[start:end], as (first, end) pairs."""
        parts, first = [], start
        for i in self.top_level(start, end):
            if self.tokens[i].text == ',':
                parts.append((first, i))
                first = i + 1
        if first < end:
            parts.append((first, end))
        return parts

    def args(self, open_paren):
        return self.split(open_paren + 1, self.match.get(open_paren, open_paren))

    def texts(self, part):
        return [t.text for t in self.tokens[part[0]:part[1]]]

    def is_literal(self, part):
        return part[1] > part[0] and all(t.kind == 'string' for t in self.tokens[part[0]:part[1]])

    def literal(self, part):
        return ''.join(literal_text(t) for t in self.tokens[part[0]:part[1]])

    def mark(self, part):
        """The context of a QT_TRANSLATE_NOOP(context, text) part; None otherwise."""
        first, end = part
        if end - first < 2 or self.tokens[first].text not in MARKS:
            return None
        if self.match.get(first + 1) != end - 1:
            return None
        inner = self.args(first + 1)
        return self.literal(inner[0]) if inner and self.is_literal(inner[0]) else '?'

    def cell_mark(self, part):
        """The context of a cell's mark: QT_TRANSLATE_NOOP(context, text) in the
        cell, or a constant of this file named there and defined as one
        (const char* const Past = QT_TRANSLATE_NOOP(...), shared by rows)."""
        found = self.mark(part)
        first, end = part
        if found is not None or end - first != 1 or self.tokens[first].kind != 'ident':
            return found
        toks = self.tokens
        for i, t in enumerate(toks[:-3]):
            if t.text == toks[first].text and toks[i + 1].text == '=' and \
                    toks[i + 2].text in MARKS and i + 3 in self.match:
                return self.mark((i + 2, self.match[i + 3] + 1))
        return None

    def marks_within(self, first, end):
        return {self.mark((i, self.match[i + 1] + 1))
                for i in range(first, end)
                if self.tokens[i].text in MARKS and i + 1 in self.match}

    def is_list(self, i):
        """Whether the brace at i opens an initializer list, not a block."""
        end = self.match.get(i)
        if end is None or (i > 0 and self.tokens[i - 1].text in (')', 'else', 'do', 'try')):
            return False
        return all(self.tokens[j].text != ';' for j in self.top_level(i + 1, end))

    def lists(self):
        return [i for i, t in enumerate(self.tokens) if t.text == '{' and self.is_list(i)]

    def row_brace(self, part):
        """Where the braces of a row open: "{...}", or "Type{...}" as std::pair{...}."""
        first, end = part
        if end - first < 2 or self.tokens[end - 1].text != '}':
            return None
        opening = next((o for o, e in self.match.items() if e == end - 1), None)
        if opening is None or opening < first:
            return None
        if all(t.kind == 'ident' or t.text in ('::', '<', '>', ',')
               for t in self.tokens[first:opening]):
            return opening
        return None

    def is_row(self, part):
        return self.row_brace(part) is not None

    def constant_literal(self, name):
        """The literal a constant of this file is defined as: NAME = "..."; else None."""
        toks = self.tokens
        for i, t in enumerate(toks[:-2]):
            if t.text == name and toks[i + 1].text == '=' and toks[i + 2].kind == 'string':
                j = i + 2
                while j < len(toks) and toks[j].kind == 'string':
                    j += 1
                if toks[j].text in (';', ','):
                    return self.literal((i + 2, j))
        return None

    def functions(self):
        """(name, parameter names, body start, body end, parameter types) of every
        function defined."""
        if self._functions is not None:
            return self._functions
        found = []
        for i, t in enumerate(self.tokens):
            if t.text != '{' or i not in self.match:
                continue
            j = i - 1
            while j >= 0 and self.tokens[j].text in ('const', 'override', 'noexcept', 'final'):
                j -= 1
            if j < 0 or self.tokens[j].text != ')':
                # A constructor's initializers: ") : a(x), b{y} {".
                continue
            close = j
            opening = next((k for k, e in self.match.items() if e == close), None)
            if opening is None or opening == 0:
                continue
            name = self.tokens[opening - 1]
            if name.kind != 'ident' or name.text in CONTROL:
                continue
            params, types = [], []
            for part in self.args(opening):
                idents = [t.text for t in self.tokens[part[0]:part[1]] if t.kind == 'ident']
                if '=' in self.texts(part):
                    cut = self.texts(part).index('=')
                    idents = [t.text for t in self.tokens[part[0]:part[0] + cut]
                              if t.kind == 'ident']
                if idents:
                    params.append(idents[-1])
                    types.append(idents[:-1])
            found.append((name.text, params, i, self.match[i], types))
        self._functions = found
        return found

    def enclosing(self, i):
        inner = None
        for f in self.functions():
            if f[2] < i < f[3] and (inner is None or f[2] > inner[2]):
                inner = f
        return inner

    def class_context(self, i):
        """The class of the member function that holds token i ("Class::name(")."""
        f = self.enclosing(i)
        if not f:
            return None
        j = f[2]
        while j > 0 and not (self.tokens[j].text == '(' and self.tokens[j - 1].text == f[0]):
            j -= 1
        if j >= 3 and self.tokens[j - 2].text == '::':
            return self.tokens[j - 3].text
        return None


def declared_as(src, i, struct, bodies):
    """Whether the brace list at i stands in a declaration of the struct: one
    that names it, or names a struct that holds it as a member. A list of as
    many texts that is declared as something else (SQL statements, a table of
    endings) is no row of it."""
    opener = {end: start for start, end in src.match.items()}
    names = set()
    k = i - 1
    while k >= 0 and src.tokens[k].text != ';':
        text = src.tokens[k].text
        if text in (')', '}'):
            if k not in opener:
                break
            k = opener[k] - 1  # an earlier row, or a call in one
            continue
        if text == '{' and k > 0 and src.tokens[k - 1].text in (')', 'const'):
            break  # the body of the function the list stands in
        names.add(text)
        k -= 1
    f = src.enclosing(i) if 'return' in names else None
    if f is not None:
        # The value a function returns: its declaration names the type.
        k = f[2] - 1
        while k >= 0 and src.tokens[k].text not in (';', '}'):
            names.add(src.tokens[k].text)
            k -= 1
    return struct in names or any(struct in bodies.get(name, ()) for name in names)


def struct_definitions(src):
    """(name, where its body's brace opens) of every struct or class the
    source defines."""
    toks = src.tokens
    for i, t in enumerate(toks):
        if t.text not in ('struct', 'class') or i + 2 >= len(toks):
            continue
        j = i + 1
        while j < len(toks) and toks[j].text not in ('{', ';', '('):
            j += 1
        if j < len(toks) and toks[j].text == '{' and j in src.match:
            yield toks[i + 1].text, j


def struct_bodies(sources):
    """{struct: the words of its body}: which types a struct's members have."""
    bodies = {}
    for src in sources:
        for name, j in struct_definitions(src):
            bodies.setdefault(name, set()).update(
                tk.text for tk in src.tokens[j + 1:src.match[j]])
    return bodies


def struct_members(sources):
    """{struct: [(member, kind)]}: the data members of every struct in order, each
    of the kind "text" (const char*), "number" or "other"."""
    members = {}
    for src in sources:
        toks = src.tokens
        for name, j in struct_definitions(src):
            end = src.match[j]
            statement, k = [], j + 1
            while k < end:
                tk = toks[k]
                if tk.text == '{' and k in src.match:
                    # An inline function's body, or a member's initializer.
                    if statement and statement[-1].text not in ('=',) and \
                            any(s.text == '(' for s in statement):
                        statement = []
                    k = src.match[k] + 1
                    continue
                if tk.text == '(' and k in src.match:
                    statement.append(tk)
                    k = src.match[k] + 1
                    continue
                if tk.text in (';',):
                    texts = [s.text for s in statement]
                    if statement and '(' not in texts and texts[0] not in (
                            'using', 'friend', 'static', 'enum', 'public', 'private'):
                        members.setdefault(name, []).extend(split_declarators(statement))
                    statement = []
                elif tk.text == ':' and statement and statement[-1].text in (
                        'public', 'private', 'protected', 'signals', 'slots'):
                    statement = []
                else:
                    statement.append(tk)
                k += 1
    return members


def split_declarators(statement):
    """(name, kind) of each name declared by "type a, b = 1, c" (commas inside
    <...> aside)."""
    names, angle, current = [], 0, []
    for t in statement:
        if t.text == '<':
            angle += 1
        elif t.text == '>':
            angle -= 1
        if t.text == ',' and angle == 0:
            names.append(current)
            current = []
        else:
            current.append(t)
    names.append(current)
    found, kind = [], 'other'
    for n, part in enumerate(names):
        texts = [t.text for t in part]
        if '=' in texts:
            part = part[:texts.index('=')]
        idents = [t for t in part if t.kind == 'ident']
        if not idents:
            continue
        if n == 0:
            declared = [t.text for t in part[:part.index(idents[-1])]]
            if 'char' in declared and '*' in declared:
                kind = 'text'
            elif declared and declared[-1] in ('int', 'qreal', 'double', 'float'):
                kind = 'number'
        found.append((idents[-1].text, kind))
    return found


class Checker:
    def __init__(self, folder):
        files = sorted(p for p in Path(folder).rglob('*') if p.suffix in ('.cpp', '.h'))
        self.sources = [Source(p) for p in files]
        self.layouts = struct_members(self.sources)
        self.bodies = struct_bodies(self.sources)
        self.problems = []
        self.lookups = []

    def rows_of(self, struct):
        """(source, cells) of every brace row in the sources written as a struct
        of that layout: as many cells, a text or nullptr for each text member, a
        number for each number member."""
        layout = self.layouts[struct]
        found = []
        for src in self.sources:
            for i in src.lists():
                cells = src.split(i + 1, src.match[i])
                if len(cells) != len(layout) or not declared_as(src, i, struct, self.bodies):
                    continue
                fits = True
                for (member, kind), cell in zip(layout, cells):
                    texts = src.texts(cell)
                    if kind == 'text':
                        fits = fits and (src.is_literal(cell) or src.cell_mark(cell) is not None
                                         or texts == ['nullptr'])
                    elif kind == 'number':
                        fits = fits and src.tokens[cell[1] - 1].kind == 'number'
                if fits:
                    found.append((src, cells))
        return found

    def marked_member(self, member, structs, context):
        """Whether the member's text is marked in the context in the rows of
        those structs (every struct with such a text member, where none is
        known); a row that leaves it out is a fault of its own."""
        candidates = [s for s in (structs or self.layouts)
                      if (member, 'text') in self.layouts.get(s, [])]
        marked = False
        for struct in candidates:
            index = [m for m, _ in self.layouts[struct]].index(member)
            rows = self.rows_of(struct)
            if not any(src.cell_mark(cells[index]) == context for src, cells in rows):
                continue
            marked = True
            for src, cells in rows:
                cell = cells[index]
                if src.cell_mark(cell) not in (None, context):
                    self.problems.append(f'{src.where(cell[0])}: {struct}::{member} marked in '
                                         f'{src.cell_mark(cell)}, looked up in {context}')
                elif src.is_literal(cell) and has_words(src.literal(cell)):
                    self.problems.append(
                        f'{src.where(cell[0])}: "{src.literal(cell)}", the {member} of a '
                        f'{struct}, is looked up in {context} but not marked for lupdate: '
                        'QT_TRANSLATE_NOOP')
        return marked

    def marked_constant(self, name, context):
        found = False
        for src in self.sources:
            toks = src.tokens
            for i, t in enumerate(toks):
                if t.text != name or t.kind != 'ident':
                    continue
                j = i + 1
                if j < len(toks) and toks[j].text == '[' and j in src.match:
                    j = src.match[j] + 1
                if j < len(toks) and toks[j].text == '=':
                    j += 1
                elif not (j < len(toks) and toks[j].text == '{'):
                    continue
                if j >= len(toks):
                    continue
                if toks[j].text == '{' and j in src.match:
                    marks = src.marks_within(j, src.match[j])
                elif toks[j].text in MARKS:
                    marks = src.marks_within(j, j + 1)
                else:
                    continue
                if context in marks:
                    found = True
        return found

    def covered(self, src, part, context, depth=0):
        """Whether the text handed in by the expression is marked in the context."""
        if src.is_literal(part):
            return False
        if src.mark(part) is not None:
            return src.mark(part) == context
        # The name the expression ends in, subscripts aside.
        k = part[1] - 1
        while k >= part[0] and src.tokens[k].text == ']':
            k = next(o for o, e in src.match.items() if e == k) - 1
        if k < part[0] or src.tokens[k].kind != 'ident':
            return False
        name = src.tokens[k].text
        member = k > part[0] and src.tokens[k - 1].text in ('.', '->')
        f = src.enclosing(part[0])
        parameter = f is not None and name in f[1]
        local = f is not None and any(t.text == name for t in src.tokens[f[2]:part[0]])
        text_members = {m for layout in self.layouts.values() for m, kind in layout
                        if kind == 'text'}
        if member or (not parameter and not local and name in text_members):
            # A member, or a member function's own member named bare; of the
            # struct its owner is declared as, where the owner is a parameter.
            owner = src.tokens[k - 2] if member and k - 2 >= part[0] else None
            structs = []
            if f and owner is not None and owner.text in f[1]:
                structs = [t for t in f[4][f[1].index(owner.text)] if t in self.layouts]
            return self.marked_member(name, structs, context)
        if self.marked_constant(name, context):
            return True
        if f and name in f[1] and depth < 3:
            # A parameter: what every call of the function hands in.
            index = f[1].index(name)
            calls = 0
            for i, t in enumerate(src.tokens):
                if t.text != f[0] or i + 1 not in src.match or src.enclosing(i) is None:
                    continue
                args = src.args(i + 1)
                after = src.match[i + 1] + 1
                if after == f[2] or len(args) <= index:
                    continue  # the definition itself
                calls += 1
                if not self.covered(src, args[index], context, depth + 1):
                    self.problems.append(
                        f'{src.where(i)}: {f[0]}() hands {context} the text '
                        f'"{" ".join(src.texts(args[index]))}", which is not marked '
                        f'for lupdate where it is written')
            return calls > 0
        if f:
            # A local name: the function's own marked texts.
            return context in src.marks_within(f[2], f[3])
        return False

    def check_lookups(self):
        for src in self.sources:
            toks = src.tokens
            for i, t in enumerate(toks):
                if i + 1 >= len(toks) or toks[i + 1].text != '(' or t.kind != 'ident':
                    continue
                before = toks[i - 1].text if i else ''
                if t.text == 'translate' and before == '::' and \
                        toks[i - 2].text in ('QCoreApplication', 'QApplication', 'QGuiApplication'):
                    args = src.args(i + 1)
                    if len(args) < 2:
                        continue
                    context_part, text_part = args[0], args[1]
                    if not src.is_literal(context_part):
                        self.problems.append(f'{src.where(i)}: translate() with its context '
                                             'through a variable: lupdate cannot place it')
                        continue
                    context = src.literal(context_part)
                elif t.text == 'tr' and before not in ('.', '->'):
                    args = src.args(i + 1)
                    if not args:
                        continue
                    text_part = args[0]
                    context = toks[i - 2].text if before == '::' else src.class_context(i)
                else:
                    continue
                if src.is_literal(text_part):
                    continue
                expression = ' '.join(src.texts(text_part))
                self.lookups.append(f'{src.where(i)}: {context}: {expression}')
                if context is None or not self.covered(src, text_part, context):
                    self.problems.append(
                        f'{src.where(i)}: {context}: looks a text up through "{expression}", '
                        'and lupdate sees no text of that context marked where it is written '
                        '(QT_TRANSLATE_NOOP in its table)')

    def check_tables(self):
        for src in self.sources:
            lists = src.lists()
            rows_of = {i: [p for p in src.split(i + 1, src.match[i]) if src.is_row(p)]
                       for i in lists}
            is_row = {src.row_brace(row) for rows in rows_of.values() for row in rows}
            for i in lists:
                columns = {}
                for row in rows_of[i]:
                    opening = src.row_brace(row)
                    for k, cell in enumerate(src.split(opening + 1, row[1] - 1)):
                        columns.setdefault(k, []).append(cell)
                for cells in columns.values():
                    self.check_together(src, cells)
                # A list of texts of its own (not a row of a table).
                parts = src.split(i + 1, src.match[i])
                if i not in is_row and all(src.is_literal(p) or src.mark(p) is not None or
                                           src.texts(p) == ['nullptr'] for p in parts):
                    self.check_together(src, parts)

    def check_together(self, src, cells):
        contexts = {src.cell_mark(c) for c in cells} - {None}
        if not contexts:
            return
        if len(contexts) > 1:
            self.problems.append(f'{src.where(cells[0][0])}: texts of one column marked in '
                                 f'different contexts: {sorted(contexts)}')
        for cell in cells:
            texts = src.texts(cell)
            if len(texts) == 1 and src.tokens[cell[0]].kind == 'ident':
                # A named constant in the column: marked where it is defined.
                text = src.constant_literal(texts[0])
                if text is not None and has_words(text):
                    self.problems.append(
                        f'{src.where(cell[0])}: {texts[0]} ("{text}") stands among texts marked '
                        f'for lupdate ({sorted(contexts)[0]}) but is not marked where it is '
                        'defined: QT_TRANSLATE_NOOP')
            if src.is_literal(cell) and has_words(src.literal(cell)):
                self.problems.append(
                    f'{src.where(cell[0])}: "{src.literal(cell)}" stands among texts marked for '
                    f'lupdate ({sorted(contexts)[0]}) but is not marked itself: QT_TRANSLATE_NOOP')


def main():
    if len(sys.argv) != 2 or not Path(sys.argv[1]).is_dir():
        print(__doc__)
        return 1
    checker = Checker(sys.argv[1])
    checker.check_lookups()
    checker.check_tables()
    print('Texts looked up through a variable:')
    for lookup in checker.lookups:
        print(f'  {lookup}')
    told = set()
    for problem in checker.problems:
        place = problem.split(': ', 1)[0]
        if place not in told:
            told.add(place)
            print(f'FAIL: {problem}')
    if not checker.lookups:
        print('FAIL: no lookup through a variable found: the check reads nothing')
        return 1
    return 1 if checker.problems else 0


if __name__ == '__main__':
    sys.exit(main())
