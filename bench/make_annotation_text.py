#!/usr/bin/env python3
"""Writes a UTF-8 text of about SIZE bytes for the annotation benchmark: sentences of common
characters, about one in four ending with an era date (simplified and traditional script,
Chinese and Arabic numerals, 年 and 载; some with a month and a day, by number or by
sexagenary sign), a line break every few sentences. Fixed seed: the same text on every run.

    make_annotation_text.py OUT [SIZE]      default 50000000
"""
import random
import sys

COMMON = ("之其以而于为者也所有不人大上下中天子王国年月日时公元帝臣民兵军将相朝"
          "使事出入东西南北山川河水城地道行言曰遣诏令太守刺史")
DATES = ["贞观三年", "开元二十年", "太和九年", "永乐元年", "建元元年", "天宝八载", "洪武三十五年",
         "貞觀三年", "開元廿年", "乾元二年", "康熙六十一年", "唐大和九年", "乾隆3年", "靖康二年",
         "武德九年六月庚申", "崇祯十七年三月十九日", "显德七年正月初四", "康熙元年正月初一",
         "宣统三年八月十九日", "贞观三年闰十二月", "开元二十年冬十月朔"]


def main():
    out = sys.argv[1]
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 50_000_000
    rng = random.Random(15)
    written = 0
    with open(out, "w", encoding="utf-8") as f:
        while written < size:
            sentence = "".join(rng.choice(COMMON) for _ in range(rng.randint(12, 60)))
            if rng.random() < 0.25:
                sentence += rng.choice(DATES)
            sentence += "。" if rng.random() < 0.8 else "。\n"
            f.write(sentence)
            written += len(sentence.encode("utf-8"))


if __name__ == "__main__":
    main()
