"""Reads a binary STL as another program would and counts the edges that
only one triangle has, the mesh's border: equal corners are one vertex.

usage: stl_edges.py FILE.stl
"""
import struct
import sys
from collections import Counter

data = open(sys.argv[1], "rb").read()
(count,) = struct.unpack_from("<I", data, 80)
edges = Counter()
for t in range(count):
    values = struct.unpack_from("<12f", data, 84 + 50 * t)
    corners = [values[3 + 3 * k: 6 + 3 * k] for k in range(3)]
    for k in range(3):
        a, b = corners[k], corners[(k + 1) % 3]
        if a != b:
            edges[tuple(sorted((a, b)))] += 1
print("border edges", sum(1 for uses in edges.values() if uses == 1))
print("edges of more than two triangles", sum(1 for uses in edges.values() if uses > 2))
