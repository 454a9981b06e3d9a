"""Just enough of a TrueType font file for the art's few letters: which glyph shows a
character, how far it advances, and its outline."""
import struct


class TrueTypeFont:
    def __init__(self, file_name):
        with open(file_name, "rb") as f:
            self._data = f.read()
        count = struct.unpack_from(">H", self._data, 4)[0]
        self._tables = {}
        for i in range(count):
            tag, _checksum, offset, length = struct.unpack_from(">4sIII", self._data, 12 + 16 * i)
            self._tables[tag.decode("latin-1")] = (offset, length)
        head = self._table("head")
        self.units_per_em = struct.unpack_from(">H", self._data, head + 18)[0]
        long_offsets = struct.unpack_from(">h", self._data, head + 50)[0] == 1
        glyph_count = struct.unpack_from(">H", self._data, self._table("maxp") + 4)[0]
        metric_count = struct.unpack_from(">H", self._data, self._table("hhea") + 34)[0]
        self._metrics = self._read_metrics(glyph_count, metric_count)
        self._locations = self._read_locations(glyph_count, long_offsets)
        self._glyphs = self._read_character_map()

    def _table(self, tag):
        return self._tables[tag][0]

    def _read_metrics(self, glyph_count, metric_count):
        """(advance, left side bearing) of every glyph; the last advance holds for the rest."""
        hmtx = self._table("hmtx")
        metrics = [struct.unpack_from(">Hh", self._data, hmtx + 4 * i) for i in range(metric_count)]
        bearings = hmtx + 4 * metric_count
        for i in range(glyph_count - metric_count):
            metrics.append((metrics[-1][0], struct.unpack_from(">h", self._data, bearings + 2 * i)[0]))
        return metrics

    def _read_locations(self, glyph_count, long_offsets):
        loca = self._table("loca")
        if long_offsets:
            return struct.unpack_from(f">{glyph_count + 1}I", self._data, loca)
        return [2 * offset for offset in struct.unpack_from(f">{glyph_count + 1}H", self._data, loca)]

    def _read_character_map(self):
        """The glyph of each character of the Basic Multilingual Plane (the Windows Unicode
        subtable, format 4)."""
        cmap = self._table("cmap")
        count = struct.unpack_from(">H", self._data, cmap + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self._data, cmap + 4 + 8 * i)
            if (platform, encoding) == (3, 1):
                return self._read_segments(cmap + offset)
        raise ValueError("the font has no Unicode character map")

    def _read_segments(self, table):
        segments = struct.unpack_from(">H", self._data, table + 6)[0] // 2
        ends = struct.unpack_from(f">{segments}H", self._data, table + 14)
        starts = struct.unpack_from(f">{segments}H", self._data, table + 16 + 2 * segments)
        deltas = struct.unpack_from(f">{segments}h", self._data, table + 16 + 4 * segments)
        range_offsets_at = table + 16 + 6 * segments
        range_offsets = struct.unpack_from(f">{segments}H", self._data, range_offsets_at)
        glyphs = {}
        for i in range(segments):
            for code in range(starts[i], min(ends[i], 0xFFFE) + 1):
                if range_offsets[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    at = range_offsets_at + 2 * i + range_offsets[i] + 2 * (code - starts[i])
                    glyph = struct.unpack_from(">H", self._data, at)[0]
                    glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
                if glyph:
                    glyphs[code] = glyph
        return glyphs

    def glyph(self, character):
        return self._glyphs[ord(character)]

    def advance(self, glyph):
        return self._metrics[glyph][0]

    def contours(self, glyph):
        """The outline of a simple glyph: each contour as a list of (x, y, on_curve) in font
        units, placed by the glyph's left side bearing."""
        start = self._table("glyf") + self._locations[glyph]
        if self._locations[glyph] == self._locations[glyph + 1]:
            return []
        contour_count, x_min = struct.unpack_from(">hh", self._data, start)
        if contour_count < 0:
            raise ValueError(f"glyph {glyph} is made of other glyphs, which the art does not need")
        ends = struct.unpack_from(f">{contour_count}H", self._data, start + 10)
        at = start + 10 + 2 * contour_count
        at += 2 + struct.unpack_from(">H", self._data, at)[0]  # past the instructions
        point_count = ends[-1] + 1
        flags = []
        while len(flags) < point_count:
            flag = self._data[at]
            at += 1
            repeat = 0
            if flag & 0x08:
                repeat = self._data[at]
                at += 1
            flags.extend([flag] * (repeat + 1))
        xs, at = self._read_coordinates(flags, at, 0x02, 0x10)
        ys, at = self._read_coordinates(flags, at, 0x04, 0x20)
        offset = self._metrics[glyph][1] - x_min
        points = [(x + offset, y, bool(flag & 0x01)) for x, y, flag in zip(xs, ys, flags)]
        contours = []
        first = 0
        for end in ends:
            contours.append(points[first:end + 1])
            first = end + 1
        return contours

    def _read_coordinates(self, flags, at, short, same_or_positive):
        """One axis of a simple glyph's points, each stored as a step from the one before."""
        values = []
        value = 0
        for flag in flags:
            if flag & short:
                step = self._data[at]
                at += 1
                value += step if flag & same_or_positive else -step
            elif not flag & same_or_positive:
                value += struct.unpack_from(">h", self._data, at)[0]
                at += 2
            values.append(value)
        return values, at
