#!/usr/bin/env python3
"""Writes the seed files of the file-loader fuzz targets: small valid files
and their edges (empty, one byte short, a torn end, length bytes past the
capacity, files that disagree). Run from the repository root; the files are
committed, this is how they were made."""
import os
import struct


def field(text, capacity, length=None):
    data = text.encode('latin-1')
    n = len(data) if length is None else length
    return bytes([n]) + data + b'\0' * (capacity - len(data))


def pair(first, second):
    return struct.pack('<H', len(first)) + first + second


def qso(call, utc, date, rst_given, rst_received, name, qth, mode, freq, qsl_received, qsl_sent):
    return (field(call, 8) + field(utc, 8) + field(date, 8) + field(rst_given, 3) +
            field(rst_received, 3) + field(name, 8) + field(qth, 8) + field(mode, 4) +
            field(freq, 4) + field(qsl_received, 4) + field(qsl_sent, 4))


def card(fields):
    fields = fields + [''] * (12 - len(fields))
    return b''.join(field(f, 52) for f in fields)


def write(target, seeds):
    folder = os.path.join('fuzz', 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    for i, data in enumerate(seeds):
        with open(os.path.join(folder, 'seed-%02d' % i), 'wb') as out:
            out.write(data)


ao13 = [90123.45678901, 57.1234, 123.4567, 0.6789, 234.5678, 12.3456, 2.09712345,
        -1e-7, 1234.0, 3.0, 5.0, 90.0, 1.0, 110.0, 145.0, 256.0]
elements = b''.join(struct.pack('<d', v) for v in ao13)
element_seeds = [
    elements,
    b'',
    elements[:127],
    elements + b'extra',
    struct.pack('<d', float('nan')) * 8 + struct.pack('<d', float('inf')) * 8,
    b'\xff' * 128,
    # Found by the changed-byte test: a NaN mean motion made the orbit
    # computation convert NaN to an integer.
    elements[:48] + struct.pack('<d', float('nan')) + elements[56:],
]
write('element_file_fuzz', element_seeds)
write('element_orbit_fuzz', element_seeds)

names = [field('AO-10', 255), field('UO-11', 255), field('RS-10/11', 255)]
write('satellite_names_fuzz', [
    b'',
    names[0],
    b''.join(names),
    names[0] + names[1][:100],
    bytes([255]) + b'N' * 255,
    field('', 255) + bytes([200]) + b'x' * 10,
])

station = [field('HANS MEIER', 30), field('HAUPTSTR. 1', 30), field('10115 BERLIN', 30),
           field('JO62QM', 30), field('100 W', 30), field('DL1ABC', 30)]
stations = b''.join(station)
write('station_data_fuzz', [
    stations,
    b'',
    stations[:185],
    stations + b'\0' * 14,
    bytes([255]) + b'Z' * 30 + bytes([31]) * 155,
])

mask = field('.' * 23 + ':', 26) + field('*I*' + '.' * 20 + ':', 26) + field('.' * 23 + ':', 26) * 10
write('card_mask_fuzz', [
    mask,
    b'',
    mask[:323],
    mask + b'tail',
    (bytes([255]) + b'L' * 26) * 12,
    field('', 26) * 12,
])

calls = ['DL1ABC', 'F5XYZ', 'OK1KZ']
log = b''.join(qso(c, '12%02d' % i, '22.12.26', '59', '57', 'HANS', 'BERLIN', 'SSB', '2M', '', 'N')
               for i, c in enumerate(calls))
keys = b''.join(field(c, 8) for c in calls)
write('logbook_files_fuzz', [
    pair(b'', b''),
    pair(log, keys),
    pair(log, keys[:18]),
    pair(log + log[:40], keys),
    pair(log[:73], keys),
    pair(log, keys[:26]),
    pair(bytes([255]) + b'C' * 72, bytes([255]) + b'K' * 8),
])

cards = card(['MEIER', 'DL1ABCDEFGHIJKLMNOP', 'BERLIN']) + card(['', 'F5XYZ', 'PARIS', 'X' * 52])
card_keys = field('DL1ABCDEFGHIJKLM', 16) + field('F5XYZ', 16)
write('card_files_fuzz', [
    pair(b'', b''),
    pair(cards, card_keys),
    pair(cards, card_keys[:17]),
    pair(cards + cards[:300], card_keys),
    pair(cards[:636], card_keys + b'\x03ABC'),
    pair((bytes([255]) + b'F' * 52) * 12, bytes([255]) + b'K' * 16),
])

iss1 = '1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996'
iss2 = '2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382'
goes = ('GOES 19\n'
        '1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994\n'
        '2 60133   0.0034  70.9232 0000669 225.8123 141.0578  1.00272638  8428\n')
iss2008 = ('ISS (ZARYA)\n'
           '1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n'
           '2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n')
write('two_line_elements_fuzz', [t.encode('latin-1') for t in [
    'ISS (ZARYA)\n%s\n%s\n' % (iss1, iss2),
    '',
    '%s\r\n%s\r\n\r\n' % (iss1, iss2) + goes,
    iss2008 + 'ISS (ZARYA)\n%s\n' % iss1,
    '0 ISS\n%s\n%s\n' % (iss1[:-1] + '0', iss2),
    '%s\n%s\n' % (iss2, iss1),
    '%s   \n\n%s\n' % (iss1, iss2[:60]),
]])

# The two-line file beside the ISS element file: its own lines (SGP4), with
# a name line and CR LF, another epoch, two sets, a broken checksum, empty,
# one byte over the size limit.
write('two_line_file_fuzz', [t.encode('latin-1') for t in [
    '%s\n%s\n' % (iss1, iss2),
    'ISS (ZARYA)\r\n%s\r\n%s\r\n' % (iss1, iss2),
    iss2008,
    '%s\n%s\n' % (iss1, iss2) + goes,
    '%s\n%s\n' % (iss1[:-1] + '0', iss2),
    '',
    ' ' * 1025,
]])

adi_records = (
    '<CALL:5>qq1ab<QSO_DATE:8>20261222<TIME_ON:6>113000<FREQ:6>14.250<MODE:3>SSB<EOR>\n'
    '<CALL:5>QQ3EF<QSO_DATE:8>20261222<TIME_ON:4>1300<BAND:3>40m<MODE:2>CW<RST_SENT:3>599'
    '<RST_RCVD:3>579<NAME:4>Hans<QTH:6>Berlin<QSL_RCVD:1>Y<QSL_SENT:1>N<EOR>\n')
write('adif_import_fuzz', [t.encode('latin-1') for t in [
    'Exported by a logger\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>TEST\n<EOH>\n' + adi_records,
    '',
    '<EOH>\n' + adi_records + '<APP_LoTW_EOF>\n',
    '<CALL:10>QQ1ABCDEFG<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>\n'
    '<CALL:4>QQ1C<TIME_ON:4>1130<EOR>\n',
    '<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<APP_WELLWERK_NAME:7>M=9ALLER'
    '<APP_WELLWERK_DATE:8>32.13.26<EOR>\n',
    '<CALL:5>QQ1A<EOR>',
    '<CALL:4>QQ1A<EOR><EOH>',
    '<CALL:x>QQ1A<EOR>',
    '<CALL:4:S>QQ1A<QSO_DATE:8:D>20261222<TIME_ON:4:T>1130<EOR> trailing <',
]])
